#pragma once
// Every built-in template the battle loads: the scene, its units, health bars and skill videos, the
// result and HUD screens, and what the replay draws on and around the units (the pooled skill effects
// and skill objects, the black veil, the floating texts, the kill-streak banner). The app registers
// them at start, and tests that play the real scene.
namespace BattleTemplates {

// Seconds a floating text rises before it goes back to the pool.
inline constexpr float kTextSeconds = 0.8f;
// Seconds the veil takes to lift once its show time is over.
inline constexpr float kVeilEndSeconds = 0.3f;

void RegisterAll();
// Only the effects, texts and banner.
void RegisterEffects();

}  // namespace BattleTemplates
