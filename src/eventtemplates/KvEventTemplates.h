#pragma once
// The built-in templates of the event host: its scene, headline cell and banner, and the template
// panels with their cells and popups. RegisterAll puts them in place (the app at start, tests in their
// set-up).

namespace KvEventTemplates {

void RegisterAll();

// Each group in its own file.
void RegisterHost();            // the scene, the headline cell, the banner
void RegisterRewardPanels();    // accumulated reward, gift code, hero lottery
void RegisterExchangePanels();  // item, gem and equipment exchange
void RegisterShelterPanels();   // shelter mission, Easter pray

}  // namespace KvEventTemplates
