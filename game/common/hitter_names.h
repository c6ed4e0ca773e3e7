#pragma once
// The hitters combat registers and the hero's guns, his strikes and the
// flame emission put down, each name written here once.
namespace game::hitter_names {

// Shots: the pistols', the heavy guns', the automatics' and the piercing guns'.
inline constexpr const char* kBullet = "Bullet";
inline constexpr const char* kBullet2 = "Bullet2";
inline constexpr const char* kBullet3 = "Bullet3";
inline constexpr const char* kMullet1 = "Mullet1";
inline constexpr const char* kMullet2 = "Mullet2";
inline constexpr const char* kMullet3 = "Mullet3";
inline constexpr const char* kCullett = "Cullett";
inline constexpr const char* kCullet2 = "Cullet2";
inline constexpr const char* kCullet3 = "Cullet3";
inline constexpr const char* kPulazz = "pulazz";
inline constexpr const char* kPulaZ = "pulaZ";
inline constexpr const char* kPula2 = "pula2";

// The pulse guns' boxes.
inline constexpr const char* kPl1 = "pl1";
inline constexpr const char* kPl2 = "pl2";
inline constexpr const char* kPl3 = "pl3";

// The melee boxes of the hero's strikes.
inline constexpr const char* kUd1 = "ud1";
inline constexpr const char* kUd2 = "ud2";
inline constexpr const char* kUd3 = "ud3";
inline constexpr const char* kUd4 = "ud4";
inline constexpr const char* kUd5 = "ud5";
inline constexpr const char* kUd6 = "ud6";
inline constexpr const char* kUd7 = "ud7";
inline constexpr const char* kUd8 = "ud8";
inline constexpr const char* kUd9 = "ud9";

// The flamethrowers' flames, and the fire blob of super mode's companion.
inline constexpr const char* kFlame1 = "flame1";
inline constexpr const char* kFlame2 = "flame2";
inline constexpr const char* kFlame3 = "flame3";
inline constexpr const char* kFireBlob = "perg";
// The flame emitter and its variable, 0 while Space is held.
inline constexpr const char* kFlameEmitter = "fd";
inline constexpr const char* kEmitterFire = "fire";

// The lightning guns' bolts and the laser guns' beams.
inline constexpr const char* kMolnia1 = "molnia1";
inline constexpr const char* kMolnia2 = "molnia2";
inline constexpr const char* kMolnia3 = "molnia3";
inline constexpr const char* kLazerl = "lazerl";
inline constexpr const char* kLazerm2 = "lazerm2";
inline constexpr const char* kLazerm3 = "lazerm3";

}  // namespace game::hitter_names
