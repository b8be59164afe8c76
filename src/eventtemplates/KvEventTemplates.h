#pragma once
// The built-in templates of the event host (its scene, headline cell and banner, and the template
// panels with their cells and popups) and of the special-event popup and its panels. RegisterAll puts
// them in place (the app at start, tests in their set-up).

namespace KvEventTemplates {

void RegisterAll();

// Each group in its own file.
void RegisterHost();            // the scene, the headline cell, the banner
void RegisterRewardPanels();    // accumulated reward, gift code, hero lottery
void RegisterExchangePanels();  // item, gem and equipment exchange
void RegisterShelterPanels();   // shelter mission, Easter pray
void RegisterBattlePanels();    // broken space, boss
void RegisterPassPanels();      // campaign pass, growth fund
void RegisterPackPanels();      // pack value, one pack, month card
void RegisterSpecialPopup();    // the special-event popup, its tab button, package and scripted panels
void RegisterFeastPanels();     // feast exchange, spin wheel
void RegisterDailyPanels();     // Xmas gift, harvest day, roll call

}  // namespace KvEventTemplates
