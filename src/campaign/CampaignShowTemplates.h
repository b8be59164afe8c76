#pragma once
// The built-in templates of the campaign's idle shows: the battle show with its loot panel and coin, the
// older companions, the running show with its figure and wheel, and the emerge effects the shows play
// when the heroes appear. The app registers them at start, tests that place a show in set-up.
#include <string>

namespace CampaignShowTemplates {

void RegisterAll();
// A child's path under path ("" = the template root) for the shows' builders.
std::string Join(const std::string& path, const std::string& child);

}  // namespace CampaignShowTemplates
