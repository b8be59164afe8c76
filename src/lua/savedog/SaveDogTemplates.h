#pragma once
// The draw-a-line game's built-in templates under "_GLua/SaveDog/": the play field, the stroke and
// its error line, the character, the enemy and the two end popups.
namespace SaveDogTemplates {

inline constexpr const char* kPlayField = "_GLua/SaveDog/Prefabs/GameSaveDog";
inline constexpr const char* kLine = "_GLua/SaveDog/Prefabs/Line";
inline constexpr const char* kLineError = "_GLua/SaveDog/Prefabs/LineError";
inline constexpr const char* kCharacter = "_GLua/SaveDog/Prefabs/Character";
inline constexpr const char* kEnemy = "_GLua/SaveDog/Prefabs/Enemy";

// Layers of the field besides the game's own (5 enemies, 12 strokes, 15 hazards).
inline constexpr int kGroundLayer = 8;
inline constexpr int kCharacterLayer = 9;

void RegisterAll();

}  // namespace SaveDogTemplates
