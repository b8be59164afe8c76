#pragma once
// Puts the home menu's built-in templates (the side menu, the challenge and invitation boxes, the
// daily-quest and mastering rows), the world map and Zirurer hub scenes and the popups they open in
// place (the app at start).
namespace HomeMenuTemplates {

void RegisterAll();

}  // namespace HomeMenuTemplates
