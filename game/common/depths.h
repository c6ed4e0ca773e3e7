#pragma once
// Every depth of the rooms of play, the level and the shop, in one table,
// from the back to the front (a higher depth is drawn first, ties in
// creation order). The hero stands in
// front of every enemy, so a crowd never hides him; his shots and flames fly
// in front of him; the rain and the lightning fall over the play; the HUD and
// the keys stay over all of it, the pause and game-over screens over them,
// and the fades over everything.
namespace game::depths {

inline constexpr double kBackdrop = 10000;   // object3, object26
inline constexpr double kShopScreen = 9600;  // the shop's counters, then their buttons
inline constexpr double kShopButton = 9500;
inline constexpr double kDecoration = 9000;  // object0, object10, object29, the glow disc object201
inline constexpr double kFloor = 8500;       // object14
inline constexpr double kExit = 8000;        // object46, got
inline constexpr double kCorpse = 7000;
inline constexpr double kDebris = 6000;      // gore, stains, blood, casings
inline constexpr double kEnemy = 5000;
inline constexpr double kRing = 4000;        // objRipple_1: round the hero, behind him
inline constexpr double kHero = 3000;        // person and his weapons, the title's demo hero
inline constexpr double kHitter = 2000;      // shots, boxes, flames and fire discs, bolts, beams
inline constexpr double kRain = -10;         // the rain's particle system
inline constexpr double kLightningFlash = -20;
inline constexpr double kLightningFork = -30;
inline constexpr double kBannerBar = -900;
// The HUD, back to front: the second health bar under its frame, then the
// keys, the icons, the health bar, the star and the level banners, then the
// pressed looks of the icons, the melee icon's follower and the panel's texts.
inline constexpr double kSecondBar = -998;
inline constexpr double kSecondBarFrame = -999;
inline constexpr double kHud = -1000;
inline constexpr double kPressedIcon = -1001;
inline constexpr double kIconFollower = -1002;
inline constexpr double kPanel = -1003;
// The pause and game-over screens over the HUD, their buttons over them.
inline constexpr double kScreen = -2000;
inline constexpr double kScreenButton = -2100;
inline constexpr double kFade = -100000;

}  // namespace game::depths
