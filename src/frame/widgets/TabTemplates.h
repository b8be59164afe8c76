#pragma once
// The built-in tab bar of screens with tabs: a TabManager over one TabButton per tab.
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {
class TreeBuilder;
}

namespace TabTemplates {

struct Tab {
    const char* name;
    int id;   // the button's tab id
    float x;  // its position along the bar
    // A caption drawn over both looks ("Text" child): a text key, or the text itself when not translated.
    const char* caption = nullptr;
    bool translated = true;
};

// A child of c at path `at` from the template root (named by its last segment) at position of that size,
// carrying a TabManager; each tab is a button of tabSize with an "On" and an "Off" look, listed in the
// manager in the order given.
void TabBarChild(engine::TreeBuilder& c, const std::string& at, engine::Vec2 position, engine::Vec2 size,
                 engine::Vec2 tabSize, const std::vector<Tab>& tabs);

// One tab of such a bar: makes t (the tab at path from the template root) a button of tabSize with tab id
// id and its "On" and "Off" faces, and lists it in bar's TabManager, in the order built.
void TabChild(engine::TreeBuilder& bar, engine::TreeBuilder& t, const std::string& path, int id,
              engine::Vec2 tabSize);
// Lists the tab button at path (from the template root) in bar's TabManager, in the order called.
void ListInBar(engine::TreeBuilder& bar, const std::string& path);

}  // namespace TabTemplates
