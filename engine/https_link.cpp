#include "engine/https_link.h"

namespace engine {

bool is_https_link(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (!url.starts_with(kScheme)) return false;
  // The authority runs to the path, query or fragment: [user@]host[:port].
  std::string_view authority = url.substr(kScheme.size());
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  return !authority.substr(0, authority.find(':')).empty();
}

}  // namespace engine
