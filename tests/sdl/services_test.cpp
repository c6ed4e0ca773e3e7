// The window's services without a window: links through an injected opener,
// so nothing is ever launched, and banner requests.
#include "engine/sdl/services.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "font_pictures.h"
#include "tests/engine/link_cases.h"
#include "tests/engine/short_line.h"

namespace {

using engine::BannerRequest;
using engine::sdl::SdlServices;

// Every link that passes the checks lands in `opened`, and every message in `warnings`, so a test
// reads both sides of a decision. Those members and `pictures` come before `services` because its
// constructor is handed them; they are also destroyed after it.
class SdlServicesTest : public ::testing::Test {
 protected:
  engine::testing::FontPictures pictures{16};
  std::vector<std::string> opened;
  std::ostringstream warnings;
  SdlServices services{pictures, nullptr, nullptr,
                       [this](const std::string& url) -> std::optional<std::string> {
                         opened.push_back(url);
                         // No value means the link was opened; a string would be the reason it was
                         // not, as in the failing openers below.
                         return std::nullopt;
                       },
                       warnings};
};

TEST_F(SdlServicesTest, OnlyHttpsLinksAreOpened) {
  // The upper-case scheme and the single slash show that the prefix is matched exactly, not
  // loosely.
  const std::vector<std::string> refused = {"http://example.com",
                                            "file:///etc/passwd",
                                            "javascript:alert(1)",
                                            "HTTPS://shouting.example",
                                            "https:/one-slash",
                                            "; rm -rf ~",
                                            ""};
  for (const auto& url : refused) services.open_link(url);
  EXPECT_TRUE(opened.empty());
  services.open_link("https://play.google.com/store/apps/developer?id=Lastline");
  EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/developer?id=Lastline"});
  // One line for each refusal.
  std::string text = warnings.str();
  // Seven refusals give seven line ends; the accepted link must add none.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(refused.size()));
}

TEST_F(SdlServicesTest, OnlyWellFormedLinksAreOpened) {
  for (const auto& url : kBadLinks) services.open_link(url);
  for (const auto& url : kBadLinksOffALine) services.open_link(url);
  for (const auto& url : kGoodLinks) services.open_link(url);
  // Equality checks three things at once: no bad link got through, each good one did, and they
  // arrived unchanged and in order.
  EXPECT_EQ(opened, kGoodLinks);
  // One line for each refusal: the link is quoted, its line breaks escaped.
  std::string text = warnings.str();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
            static_cast<long>(kBadLinks.size() + kBadLinksOffALine.size()));
}

// Every press tells again, with the system's own word.
TEST_F(SdlServicesTest, AFailedOpenSaysSoAndWhyEachTime) {
  // Writes to the same stream as the fixture's services, so messages of both can be read together.
  SdlServices failing(
      pictures, nullptr, nullptr, [](const std::string&) -> std::optional<std::string> { return "no browser"; },
      warnings);
  failing.open_link("https://example.com");
  failing.open_link("https://example.com");
  const std::string line = "lastline: could not open https://example.com: no browser\n";
  // The same link failing twice gives the same line twice: repeats are not suppressed.
  EXPECT_EQ(warnings.str(), line + line);
}

TEST_F(SdlServicesTest, WarningsQuoteAShortPrintableExcerptOfTheLink) {
  SdlServices failing(
      pictures, nullptr, nullptr, [](const std::string&) -> std::optional<std::string> { return "no browser"; }, warnings);
  // Ten million characters, so a message that quoted the link whole could not pass as short.
  const std::string huge(10'000'000, 'w');
  services.open_link("http://" + huge);
  // Escape, bracket and bell form a terminal's set-title sequence, which would act on the terminal
  // if printed raw.
  services.open_link("\x1b]0;owned\x07javascript:");
  failing.open_link("https://example.com/" + huge);
  services.open_link("https://example.com/\x1b[2J");
  std::istringstream lines(warnings.str());
  int count = 0;
  // The count rises after each check, so a failure names the line by its index from 0.
  for (std::string line; std::getline(lines, line); ++count) EXPECT_TRUE(is_short_printable_line(line)) << count;
  // Four links, four lines: a silent refusal or an unescaped line break would change the number.
  EXPECT_EQ(count, 4);
  EXPECT_NE(warnings.str().find("not opening 'http://wwww"), std::string::npos);
  // The escape byte comes out as the four characters \x1B, with upper-case digits, while the
  // printable [2J after it stays as it is.
  EXPECT_NE(warnings.str().find("not opening 'https://example.com/\\x1B[2J'"), std::string::npos) << warnings.str();
}

// No ad network is reached from the desktop; the requests are kept, in order.
TEST_F(SdlServicesTest, BannerRequestsAreKept) {
  // Both requests name the same unit and differ only in their last two values; the second must
  // neither replace the first nor be merged with it.
  services.request_banner({"unit", 1, 0, 0});
  services.request_banner({"unit", 1, 240, 100});
  EXPECT_EQ(services.banners(), (std::vector<BannerRequest>{{"unit", 1, 0, 0}, {"unit", 1, 240, 100}}));
}

}  // namespace
