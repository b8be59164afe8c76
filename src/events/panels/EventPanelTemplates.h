#pragma once
// The built-in templates of the event header, tabs, rows, slots and list panels, and the panels' rows
// of the event centre's template table. RegisterAll puts them in place (the app at start, tests in
// their set-up).

namespace EventPanelTemplates {

void RegisterAll();
// The pack, fund, card, exchange, boss, gift-code and group panels (RegisterAll calls it).
void RegisterShopPanels();

}  // namespace EventPanelTemplates
