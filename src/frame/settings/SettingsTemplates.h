#pragma once
// The built-in templates of the settings windows: the settings window with its panels, the feedback
// popup, the language picker, the password change, the safe-area preview and the help/FAQ list row.
// RegisterAll puts them in place (the app at start, tests in their set-up).

namespace SettingsTemplates {

inline constexpr const char* kItemFAQPath = "Prefabs/Common/ItemFAQ";

void RegisterAll();

}  // namespace SettingsTemplates
