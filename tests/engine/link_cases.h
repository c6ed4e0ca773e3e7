#pragma once
// Store links to judge, shared by every place that checks one: the rule
// itself, settings.ini, --store-link and the link service.
#include <string>
#include <vector>

inline const std::vector<std::string> kGoodLinks = {
    "https://example.com",
    "https://a.b/path?x",
    "https://example.com:443/",
    "https://my-host.example:8080",
    "https://192.168.0.1/",
    "https://[::1]/",
    "https://[2001:db8::7]:443/x",
    "https://[::ffff:192.0.2.1]",
    "https://example.com/a%20b?q=1&r=2#top",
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
    // a host of other bytes, or a user before it
    "https://player@example.com/",
    "https://play.google.com@evil.example/",
    "https://exa_mple.com",
    "https://exa$mple.com",
    "https://ex%41mple.com",
    "https://\xc3\xa9xample.com",
    // a bad bracketed host
    "https://[]/",
    "https://[::1/",
    "https://[::1]x/",
    "https://[example.com]/",
    "https://[1234]/",
    // a bad port
    "https://example.com:",
    "https://example.com:0/",
    "https://example.com:65536/",
    "https://example.com:443x/",
    "https://example.com:-1/",
    "https://example.com:1:2/",
    // whitespace or a control byte inside
    "https://exa mple.com",
    "https://example.com/a b",
    "https://example.com/\tx",
    "https://example.com/\x1b[2J",
    "https://example.com/\x7f",
    "https://exa\x01mple.com",
    // not https://
    "http://example.com",
    "ftp://example.com",
    "",
    "HTTPS://example.com",
    "https:/example.com",
    "file:///etc/passwd",
    "javascript:alert(1)",
};

// Bad links that a settings.ini line cannot hold as they are, since it ends
// at a line break and trims its ends: only the command line and the link
// service see them whole.
inline const std::vector<std::string> kBadLinksOffALine = {
    "https:// ",
    " https://example.com",
    "https://x\n",
    "https://x\nfile:///etc/passwd",
    "https://example.com/\r",
};
