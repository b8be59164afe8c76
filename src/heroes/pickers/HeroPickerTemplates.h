#pragma once
// The built-in templates of the hero and shard pickers and the hero list: one dialog shape (title, a
// grid in "Content/GroupHeroes", the empty-state group, close, OK and the recommendation buttons) and
// the head cells of their grids.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/Template.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "items/ItemTemplates.h"

namespace engine {
class SceneObject;
}  // namespace engine
class GridPoolGroup;

namespace HeroPickerTemplates {

inline constexpr const char* kHeadCellPath = "Prefabs/HeroInfo/HeroHeadClickable";
inline constexpr const char* kSimpleHeadCellPath = "Prefabs/HeroInfo/HeroHeadSimpleUI";
inline constexpr const char* kGridPath = "Content/GroupHeroes/ScrollView";

// The three popups and the two head cells.
void RegisterAll();
// The plain head (background, head, faction) on b.
void BuildSimpleHead(engine::TreeBuilder& b);

// A picker dialog over T: fields m_TextTitle, the list and empty-state groups and the grid; buttons
// close, summon and shop always, OK and fusion when T has them (ok, fusion not null).
template <class T>
void RegisterPicker(const std::string& path, engine::Ref<GridPoolGroup> T::*grid, const std::string& cellPath,
                    void (T::*ok)(), void (T::*fusion)(),
                    engine::Ref<engine::SceneObject> T::*groupList = &T::m_GroupHeroes,
                    engine::Ref<engine::SceneObject> T::*groupEmpty = &T::m_GroupNoHeroes) {
    using namespace DialogTemplates;
    RegisterDialog<T>(
        path, {820, 620},
        [=](engine::TreeBuilder& b) {
            b.Ref(grid, kGridPath)
                .Ref(groupList, "Content/GroupHeroes")
                .Ref(groupEmpty, "Content/GroupNoHeroes")
                .Ref(&T::m_TextTitle, "Content/TextTitle");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &T::ButtonCloseClick);
            FrameTemplates::BindClick(b, "Content/GroupNoHeroes/ButtonSummon", &T::ButtonSummonClick);
            FrameTemplates::BindClick(b, "Content/GroupNoHeroes/ButtonShop", &T::ButtonShopClick);
            if (ok) {
                FrameTemplates::BindClick(b, "Content/ButtonOk", ok);
                FrameTemplates::BindCaption(b, "Content/ButtonOk/Text", "HERO_BTN_OK");
            }
            if (fusion) FrameTemplates::BindClick(b, "Content/GroupNoHeroes/ButtonFusion", fusion);
        },
        [=](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 280}, {600, 44}, 28);
            ButtonChild(c, "ButtonClose", {380, 280}, {56, 56});
            c.Child("GroupHeroes", [&](engine::TreeBuilder& g) {
                g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(false);
                ItemTemplates::BuildItemGrid(g, kGridPath, {0, 0}, {740, 440}, cellPath, 6);
            });
            c.Child("GroupNoHeroes", [&](engine::TreeBuilder& g) {
                g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(false);
                TextChild(g, "Text", {0, 60}, {600, 60}, 26);
                ButtonChild(g, "ButtonSummon", {-220, -60}, {180, 64}, "Text");
                ButtonChild(g, "ButtonShop", {0, -60}, {180, 64}, "Text");
                if (fusion) ButtonChild(g, "ButtonFusion", {220, -60}, {180, 64}, "Text");
            });
            if (ok) ButtonChild(c, "ButtonOk", {0, -260}, {220, 64}, "Text");
        });
}

}  // namespace HeroPickerTemplates
