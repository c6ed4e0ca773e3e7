/*
 * Checks the art that is not a sprite: backdrops are painted and read pixel by pixel, fonts are
 * looked up by name, and the start sound is synthesised and measured. Backdrops are also addressed
 * by position, so their order in the table matters as well as their names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/art/sheet.h"

namespace {

engine::Image paint(const game::art::BackgroundRow& b) {
  engine::Image img(b.width, b.height);
  game::art::Paint p(img);
  // Called without a check, so every backdrop row must carry a painter.
  b.paint(p);
  return img;
}

TEST(ArtResources, BackdropsFillTheViewOpaqueAndDarkBelow) {
  auto rows = game::art::backgrounds();
  for (const char* name : {"background0", "background4", "background6"})
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const auto& b) { return b.name == name; })) << name;
  for (const auto& b : rows) {
    SCOPED_TRACE(b.name);
    EXPECT_GE(b.width, 800);
    EXPECT_GE(b.height, 480);
    engine::Image img = paint(b);
    double lower = 0;
    int n = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        const std::uint8_t* p = img.at(x, y);
        ASSERT_EQ(p[3], 255) << x << "," << y;
        // The comma keeps both steps under the condition, so n counts just the pixels summed. In a
        // picture 480 high these are rows 240 to 479.
        if (y >= img.height / 2) lower += (p[0] + p[1] + p[2]) / 3.0, ++n;
      }
    // The play stands on the lower half: it must stay dark.
    EXPECT_LT(lower / n, 60);
  }
}

// The fixed backdrop draws asset number 2, counting from 0.
TEST(ArtResources, AssetTwoIsABackdropOfItsOwn) {
  auto rows = game::art::backgrounds();
  ASSERT_GT(rows.size(), 2u);
  EXPECT_EQ(rows[2].name, "background2");
  EXPECT_NE(paint(rows[2]).rgba, paint(rows[0]).rgba);
}

TEST(ArtResources, FontsByName) {
  struct Case {
    const char* name;
    int size_min, size_max;
  };
  auto fonts = game::art::fonts();
  for (Case c : {Case{"fs", 18, 26}, Case{"font7", 40, 56}, Case{"font8", 34, 46}}) {
    auto it = std::find_if(fonts.begin(), fonts.end(), [&](const auto& f) { return f.name == c.name; });
    // Stops the test here, as the lines below read through the iterator.
    ASSERT_NE(it, fonts.end()) << c.name;
    EXPECT_GE(it->spec.size, c.size_min) << c.name;
    EXPECT_LE(it->spec.size, c.size_max) << c.name;
    EXPECT_TRUE(it->spec.bold) << c.name;
  }
}

TEST(ArtResources, StartSoundIsAShortStingWithinRange) {
  engine::Sound s = game::art::synthesise_sound("sound4");
  EXPECT_EQ(s.rate, 44100);
  // The length, the extremes and the last sample all need at least one sample. At 44100 a second
  // the limits below mean more than 13230 samples and fewer than 44100.
  ASSERT_FALSE(s.samples.empty());
  double seconds = static_cast<double>(s.samples.size()) / s.rate;
  EXPECT_GT(seconds, 0.3);
  EXPECT_LT(seconds, 1.0);
  auto [lo, hi] = std::minmax_element(s.samples.begin(), s.samples.end());
  EXPECT_GE(*lo, -1.0f);
  EXPECT_LE(*hi, 1.0f);
  EXPECT_GT(*hi, 0.2f);                        // audible
  EXPECT_LT(std::abs(s.samples.back()), 0.01f);  // ends without a click
}

TEST(ArtResources, SoundIsTheSameEveryTime) {
  // The samples are compared exactly, so any noise in the sound must repeat from call to call.
  EXPECT_EQ(game::art::synthesise_sound("sound4").samples, game::art::synthesise_sound("sound4").samples);
}

TEST(ArtResources, UnknownSoundIsEmpty) { EXPECT_TRUE(game::art::synthesise_sound("sound5").samples.empty()); }

}  // namespace
