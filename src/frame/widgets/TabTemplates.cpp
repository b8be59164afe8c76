/*
 * Builds a tab bar into a template tree. TabBarChild makes the bar object with its TabManager and
 * one child per tab; TabChild gives that child its button, id and two looks, and ListInBar
 * registers it with the manager through a link. Paths are counted from the template root, so each
 * nested part extends the path of its parent. The manager must be on the bar's object for the link
 * to succeed.
 */
#include "frame/widgets/TabTemplates.h"

#include <utility>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/widgets/TabButton.h"
#include "frame/widgets/TabManager.h"

namespace TabTemplates {

void TabBarChild(engine::TreeBuilder& c, const std::string& at, engine::Vec2 position, engine::Vec2 size,
                 engine::Vec2 tabSize, const std::vector<Tab>& tabs) {
    // The child takes the last segment of the path: "Panel/Tabs" gives "Tabs". Without a slash,
    // rfind returns npos, and npos + 1 wraps to 0, so the whole string is the name.
    c.Child(at.substr(at.rfind('/') + 1), [&](engine::TreeBuilder& bar) {
        bar.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        bar.Add<TabManager>();
        for (const Tab& tab : tabs) {
            const std::string path = at + "/" + tab.name;
            bar.Child(tab.name, [&](engine::TreeBuilder& t) {
                t.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {tab.x, 0}, tabSize);
                TabChild(bar, t, path, tab.id, tabSize);
                if (!tab.caption) return;
                // Added after TabChild has made the "On" and "Off" children, so the caption is a
                // later sibling and is drawn over whichever look is shown.
                DialogTemplates::TextChild(t, "Text", {0, 0}, tabSize, 22);
                // A translated caption is bound by its key. Other text is copied into a
                // std::string, so the link does not depend on the caller's pointer, and the link
                // reports failure when the child has no Text.
                if (tab.translated)
                    FrameTemplates::BindCaption(t, path + "/Text", tab.caption);
                else
                    t.Link(path + "/Text", [text = std::string(tab.caption)](engine::SceneObject* target) {
                        auto* label = target->Get<engine::Text>();
                        if (label) label->SetText(text);
                        return label != nullptr;
                    });
            });
        }
    });
}

void TabChild(engine::TreeBuilder& bar, engine::TreeBuilder& t, const std::string& path, int id,
              engine::Vec2 tabSize) {
    t.Add<engine::Image>().Add<engine::Button>();
    t.Add<TabButton>([id](TabButton& b) { b.m_ButtonTabId = id; });
    t.Ref(&TabButton::m_GoOn, path + "/On").Ref(&TabButton::m_GoOff, path + "/Off");
    // face is copied by an init-capture, since a structured binding cannot be captured directly
    // before C++20.
    for (auto [look, face] : {std::pair{"On", Faces::kTabOn}, std::pair{"Off", Faces::kTabOff}})
        t.Child(look, [&, face = face](engine::TreeBuilder& f) {
            f.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, tabSize);
            Faces::Add(f, face);
        });
    ListInBar(bar, path);
}

void ListInBar(engine::TreeBuilder& bar, const std::string& path) {
    // The bar's object is captured now, and its manager is looked up when the link runs. False
    // means that one of the two components was absent and nothing was listed.
    bar.Link(path, [owner = bar.object()](engine::SceneObject* target) {
        auto* mng = owner->Get<TabManager>();
        auto* button = target->Get<TabButton>();
        if (!mng || !button) return false;
        mng->m_LstButtonTab.emplace_back(button);
        return true;
    });
}

}  // namespace TabTemplates
