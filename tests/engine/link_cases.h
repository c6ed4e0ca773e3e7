#pragma once
// Store links to judge, shared by every place that checks one: the rule
// itself, settings.ini, --store-link and the link service.
#include <string>
#include <vector>

inline const std::vector<std::string> kGoodLinks = {
    "https://example.com",
    "https://a.b/path?x",
    "https://example.com:443/",
    "https://player@example.com/",
    "https://play.google.com/store/apps/developer?id=Lastline",
};

inline const std::vector<std::string> kBadLinks = {
    // https:// with no host
    "https://",
    "https:///x",
    "https://:443/",
    "https://?q",
    "https://#top",
    "https://@/",
    "https://player@:443/x",
    // not https://
    "http://example.com",
    "ftp://example.com",
    "",
    "HTTPS://example.com",
    "https:/example.com",
    "file:///etc/passwd",
    "javascript:alert(1)",
};
