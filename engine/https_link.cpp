#include "engine/https_link.h"

#include <algorithm>

namespace engine {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_hex(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The visible ASCII characters: no space, control byte, DEL or byte of a
// longer UTF-8 character (some of which, like NEL and U+2028, end a line).
bool is_visible_ascii(char c) {
  auto byte = static_cast<unsigned char>(c);
  return byte >= 0x21 && byte <= 0x7e;
}

bool all_of(std::string_view text, bool (*pred)(char)) { return std::all_of(text.begin(), text.end(), pred); }

// The value of a few decimal digits.
int decimal(std::string_view digits) {
  int n = 0;
  for (char c : digits) n = n * 10 + (c - '0');
  return n;
}

// A number from 0 to 255 with no leading zero: browsers read "010" as
// octal, so it would not go where it reads.
bool is_ipv4_number(std::string_view part) {
  if (part.empty() || part.size() > 3 || !all_of(part, is_digit)) return false;
  if (part.size() > 1 && part.front() == '0') return false;
  return decimal(part) <= 255;
}

// Four numbers and three dots.
bool is_ipv4(std::string_view host) {
  for (int k = 0; k < 3; ++k) {
    std::size_t dot = host.find('.');
    if (dot == std::string_view::npos || !is_ipv4_number(host.substr(0, dot))) return false;
    host.remove_prefix(dot + 1);
  }
  return is_ipv4_number(host);
}

// Eight groups of one to four hex digits, the last two of which may be
// written as an IPv4 address; one "::" may stand for one or more zero groups.
bool is_ipv6(std::string_view text) {
  int groups = 0;
  bool gap = text.starts_with("::");
  if (gap) text.remove_prefix(2);
  while (!text.empty()) {
    std::size_t colon = text.find(':');
    std::string_view piece = text.substr(0, colon);
    if (colon == std::string_view::npos && piece.find('.') != std::string_view::npos) {
      if (!is_ipv4(piece)) return false;
      groups += 2;
      break;
    }
    if (piece.empty() || piece.size() > 4 || !all_of(piece, is_hex)) return false;
    ++groups;
    if (colon == std::string_view::npos) break;
    text.remove_prefix(colon + 1);
    if (text.starts_with(':')) {
      if (gap) return false;
      gap = true;
      text.remove_prefix(1);
    } else if (text.empty()) {
      return false;
    }
  }
  return gap ? groups <= 7 : groups == 8;
}

bool is_label(std::string_view label) {
  return !label.empty() && label.size() <= 63 && label.front() != '-' && label.back() != '-' &&
         all_of(label, [](char c) { return is_letter(c) || is_digit(c) || c == '-'; });
}

// Browsers read a host whose last label is a number (decimal, or hex after
// "0x") as an IPv4 address, in shortened and hex forms too: "0x7f000001" is
// the local machine.
bool reads_as_number(std::string_view label) {
  if (label.starts_with("0x") || label.starts_with("0X")) return all_of(label.substr(2), is_hex);
  return all_of(label, is_digit);
}

bool is_name_or_ipv4_host(std::string_view host) {
  std::string_view rest = host;
  std::string_view label;
  while (true) {
    std::size_t dot = rest.find('.');
    label = rest.substr(0, dot);
    if (!is_label(label)) return false;
    if (dot == std::string_view::npos) break;
    rest.remove_prefix(dot + 1);
  }
  return !reads_as_number(label) || is_ipv4(host);
}

bool is_host(std::string_view host) {
  if (host.starts_with('[')) return host.size() >= 2 && host.back() == ']' && is_ipv6(host.substr(1, host.size() - 2));
  return is_name_or_ipv4_host(host);
}

bool is_port(std::string_view port) {
  if (port.empty() || port.size() > 5 || !all_of(port, is_digit)) return false;
  int n = decimal(port);
  return n >= 1 && n <= 65535;
}

}  // namespace

bool is_https_link(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (!url.starts_with(kScheme) || !all_of(url, is_visible_ascii)) return false;
  // The authority runs to the path, query or fragment: host[:port].
  std::string_view authority = url.substr(kScheme.size());
  authority = authority.substr(0, authority.find_first_of("/?#"));
  // An IPv6 host holds colons of its own; the port's colon follows its bracket.
  std::size_t host_end = authority.starts_with('[') ? authority.find(']') : authority.find(':');
  if (authority.starts_with('[') && host_end != std::string_view::npos) ++host_end;
  std::string_view host = authority.substr(0, host_end);
  if (!is_host(host)) return false;
  if (host.size() == authority.size()) return true;
  return authority[host.size()] == ':' && is_port(authority.substr(host.size() + 1));
}

}  // namespace engine
