// The window's services without a window: links through an injected opener,
// so nothing is ever launched, and the placeholder banner's place.
#include "engine/sdl/services.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "font_pictures.h"
#include "tests/engine/link_cases.h"
#include "tests/engine/short_line.h"

namespace {

using engine::BannerRequest;
using engine::Box;
using engine::sdl::place_banner;
using engine::sdl::SdlServices;

class SdlServicesTest : public ::testing::Test {
 protected:
  engine::testing::FontPictures pictures{16};
  std::vector<std::string> opened;
  std::ostringstream warnings;
  SdlServices services{pictures, nullptr, nullptr,
                       [this](const std::string& url) {
                         opened.push_back(url);
                         return true;
                       },
                       warnings};
};

TEST_F(SdlServicesTest, OnlyHttpsLinksAreOpened) {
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
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(refused.size()));
}

TEST_F(SdlServicesTest, OnlyWellFormedLinksAreOpened) {
  for (const auto& url : kBadLinks) services.open_link(url);
  for (const auto& url : kBadLinksOffALine) services.open_link(url);
  for (const auto& url : kGoodLinks) services.open_link(url);
  EXPECT_EQ(opened, kGoodLinks);
  // One line for each refusal: the link is quoted, its line breaks escaped.
  std::string text = warnings.str();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
            static_cast<long>(kBadLinks.size() + kBadLinksOffALine.size()));
}

TEST_F(SdlServicesTest, AFailedOpenSaysSo) {
  SdlServices failing(
      pictures, nullptr, nullptr, [](const std::string&) { return false; }, warnings);
  failing.open_link("https://example.com");
  EXPECT_NE(warnings.str().find("could not open https://example.com"), std::string::npos);
}

TEST_F(SdlServicesTest, WarningsQuoteAShortPrintableExcerptOfTheLink) {
  SdlServices failing(
      pictures, nullptr, nullptr, [](const std::string&) { return false; }, warnings);
  const std::string huge(10'000'000, 'w');
  services.open_link("http://" + huge);
  services.open_link("\x1b]0;owned\x07javascript:");
  failing.open_link("https://example.com/" + huge);
  services.open_link("https://example.com/\x1b[2J");
  std::istringstream lines(warnings.str());
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) EXPECT_TRUE(is_short_printable_line(line)) << count;
  EXPECT_EQ(count, 4);
  EXPECT_NE(warnings.str().find("not opening 'http://wwww"), std::string::npos);
  EXPECT_NE(warnings.str().find("not opening 'https://example.com/\\x1B[2J'"), std::string::npos) << warnings.str();
}

TEST_F(SdlServicesTest, NoBannerIsDrawnBeforeARequest) { EXPECT_TRUE(services.banner_commands().empty()); }

TEST_F(SdlServicesTest, ANewRequestReplacesTheBanner) {
  services.request_banner({"unit", 1, 0, 0});
  services.request_banner({"unit", 1, 240, 100});
  EXPECT_EQ(services.banners().size(), 2u);  // every request is kept, as asked
  std::vector<engine::DrawCommand> commands = services.banner_commands();
  int rectangles = 0;
  for (const auto& c : commands) {
    if (const auto* r = std::get_if<engine::DrawRectangle>(&c)) {
      ++rectangles;
      EXPECT_DOUBLE_EQ(r->x1, 240);
      EXPECT_DOUBLE_EQ(r->y1, 100);
    }
  }
  EXPECT_EQ(rectangles, 2);  // one banner: its fill and its border
  ASSERT_FALSE(commands.empty());
  EXPECT_TRUE(std::holds_alternative<engine::SetTarget>(commands.front()));  // drawn on the screen
}

bool overlaps(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct PlaceCase {
  const char* what;
  BannerRequest request;
  std::pair<int, int> display;
  double x, y;
};

TEST(PlaceBanner, ScalesTheDisplayPositionOntoTheScreenClearOfTheKeys) {
  const std::vector<PlaceCase> cases = {
      {"middle of the screen, display is the screen", {"u", 1, 240, 100}, {800, 480}, 240, 100},
      {"display twice the screen", {"u", 1, 480, 200}, {1600, 960}, 240, 100},
      // The game room asks for (width / 4, height / 1.2): over the left keys.
      {"game room on a 800 x 480 display", {"u", 1, 200, 400}, {800, 480}, 220, 400},
      {"game room on a full-HD display", {"u", 1, 1920 / 4.0, 1080 / 1.2}, {1920, 1080}, 220, 400},
      {"over the right keys", {"u", 1, 500, 420}, {800, 480}, 250, 420},
      {"above the keys stays put", {"u", 1, 0, 300}, {800, 480}, 0, 300},
      {"past the bottom-right corner", {"u", 1, 5000, 5000}, {800, 480}, 250, 430},
      {"negative position", {"u", 1, -50, -50}, {800, 480}, 0, 0},
      {"no display size: taken as screen space", {"u", 1, 240, 100}, {0, 0}, 240, 100},
  };
  const Box left_keys{0, 360, 220, 480}, right_keys{570, 360, 800, 480};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Box b = place_banner(c.request, c.display);
    EXPECT_DOUBLE_EQ(b.left, c.x);
    EXPECT_DOUBLE_EQ(b.top, c.y);
    EXPECT_DOUBLE_EQ(b.right - b.left, 320);
    EXPECT_DOUBLE_EQ(b.bottom - b.top, 50);
    EXPECT_FALSE(overlaps(b, left_keys));
    EXPECT_FALSE(overlaps(b, right_keys));
  }
}

}  // namespace
