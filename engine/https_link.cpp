#include "engine/https_link.h"

#include <algorithm>

namespace engine {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_hex(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Space, the C0 controls and DEL.
bool is_blank_or_control(char c) {
  auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7f;
}

bool is_name_host(std::string_view host) {
  return !host.empty() &&
         std::all_of(host.begin(), host.end(), [](char c) { return is_letter(c) || is_digit(c) || c == '.' || c == '-'; });
}

// "[" hex digits, colons and dots (an IPv4 tail) "]", with a colon in it.
bool is_ipv6_host(std::string_view host) {
  if (host.size() < 3 || host.front() != '[' || host.back() != ']') return false;
  std::string_view inside = host.substr(1, host.size() - 2);
  return inside.find(':') != std::string_view::npos &&
         std::all_of(inside.begin(), inside.end(), [](char c) { return is_hex(c) || c == ':' || c == '.'; });
}

bool is_port(std::string_view port) {
  if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), is_digit)) return false;
  int n = 0;
  for (char c : port) n = n * 10 + (c - '0');
  return n >= 1 && n <= 65535;
}

}  // namespace

bool is_https_link(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (!url.starts_with(kScheme) || std::any_of(url.begin(), url.end(), is_blank_or_control)) return false;
  // The authority runs to the path, query or fragment: host[:port].
  std::string_view authority = url.substr(kScheme.size());
  authority = authority.substr(0, authority.find_first_of("/?#"));
  // An IPv6 host holds colons of its own; the port's colon follows its bracket.
  std::size_t host_end = authority.starts_with('[') ? authority.find(']') : authority.find(':');
  if (authority.starts_with('[') && host_end != std::string_view::npos) ++host_end;
  std::string_view host = authority.substr(0, host_end);
  if (!is_name_host(host) && !is_ipv6_host(host)) return false;
  if (host.size() == authority.size()) return true;
  return authority[host.size()] == ':' && is_port(authority.substr(host.size() + 1));
}

}  // namespace engine
