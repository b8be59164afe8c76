#pragma once
// The item screens' built-in templates: one registration for the app, and the pieces several of them
// share (the where-to-get-it panel, the recycling item grid).
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Types.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "items/ItemNumberField.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine
class GridPoolGroup;

namespace ItemTemplates {

// Every template and scene of the item screens.
void RegisterAll();

// A panel named after the last part of at, with a show tween and a vertical scroll view of rows
// ("<at>/ScrollView/Viewport/Content").
void BuildDropPanel(engine::TreeBuilder& parent, const std::string& at, engine::Vec2 position,
                    engine::Vec2 size);
// A scroll view named after the last part of at carrying a GridPoolGroup of item cells (the template at
// cellPath, cellSize a cell), columns cells a row.
void BuildItemGrid(engine::TreeBuilder& parent, const std::string& at, engine::Vec2 position,
                   engine::Vec2 size, const std::string& cellPath, int columns,
                   engine::Vec2 cellSize = {120, 120});

// Shows panel and plays its show tween with the scroll view above container off until the tween ends.
void ShowPanelWithScrollOff(engine::SceneObject* panel, engine::SceneObject* container);

// A universal item cell child at position (from the parent's centre); at is its path from the root.
void GameItemChild(engine::TreeBuilder& parent, const std::string& at, engine::Vec2 position);

// The number field's rules on its events: the edit event runs onEdit, a change turns "0" into "1"
// and then runs onChange.
template <class T>
void BindNumberField(engine::InputField* field, T* owner, void (T::*onEdit)(),
                     std::type_identity_t<std::function<void(T&)>> onChange = {}) {
    if (!field || !owner) return;
    engine::Ref<T> self(owner);
    field->onEndEdit.AddListener([self, onEdit](const std::string&) {
        if (self) (self.get()->*onEdit)();
    });
    engine::Ref<engine::InputField> input(field);
    field->onValueChanged.AddListener([self, input, onChange](const std::string&) {
        if (input) ItemNumberField::OnValueChanged(input.get());
        if (self && onChange) onChange(*self);
    });
}

// An amount popup: title, number field between minus and plus, an action button named action bound to
// act and captioned with the text of actionKey, and a close button. extra(root, nullptr) wires the
// popup's own fields, extra(root, &content) adds their children to the content.
template <class T>
void RegisterAmountPopup(const std::string& path, const std::string& action, const char* actionKey,
                         void (T::*act)(),
                         std::function<void(engine::TreeBuilder&, engine::TreeBuilder*)> extra) {
    using namespace DialogTemplates;
    RegisterDialog<T>(
        path, {560, 460},
        [=](engine::TreeBuilder& b) {
            b.Ref(&T::m_GoButtonClose, "Content/ButtonClose")
                .Ref(&T::m_GoButtonMinus, "Content/ButtonMinus")
                .Ref(&T::m_GoButtonPlus, "Content/ButtonPlus")
                .Ref(&T::m_TextTitle, "Content/TextTitle")
                .Ref(&T::m_InputNumberItem, "Content/InputNumber");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &T::ClosePopup);
            FrameTemplates::BindClick(b, "Content/ButtonMinus", &T::ButtonMinusClick);
            FrameTemplates::BindClick(b, "Content/ButtonPlus", &T::ButtonPlusClick);
            FrameTemplates::BindClick(b, "Content/" + action, act);
            FrameTemplates::BindCaption(b, "Content/" + action + "/Text", actionKey);
            // The steppers read as what they do to the amount.
            for (auto [button, sign] : {std::pair{"ButtonMinus", "-"}, std::pair{"ButtonPlus", "+"}})
                b.Link(std::string("Content/") + button + "/Text",
                       [sign = sign](engine::SceneObject* target) {
                           auto* text = target->Get<engine::Text>();
                           if (text) text->SetText(sign);
                           return text != nullptr;
                       });
            extra(b, nullptr);
        },
        [=](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 190}, {440, 44}, 28);
            ButtonChild(c, "ButtonClose", {250, 200}, {56, 56});
            ButtonChild(c, "ButtonMinus", {-150, -20}, {64, 64}, "Text");
            ButtonChild(c, "ButtonPlus", {150, -20}, {64, 64}, "Text");
            c.Child("InputNumber", [](engine::TreeBuilder& in) {
                Centred(in, {0, -20}, {200, 60});
                // Any text reaches the popup's rules, which turn what is not a number into the limit.
                Faces::Add(in, Faces::kField, true);
                in.Add<engine::InputField>();
                TextChild(in, "Text", {0, 0}, {190, 50}, 26);
                in.Ref(&engine::InputField::textComponent, "Content/InputNumber/Text");
            });
            ButtonChild(c, action, {0, -170}, {220, 64}, "Text");
            extra(c, &c);
        });
}

// The picture a filter tab shows for its id.
using FilterIcon = std::shared_ptr<const engine::Sprite> (*)(int id);
// A toggle tab row at `at` of count square buttons "<prefix><id>" (tabWidth wide), ids 1 to count, side
// by side, each showing icon(id).
void FilterBar(engine::TreeBuilder& parent, const std::string& at, engine::Vec2 position,
               const std::string& prefix, int count, FilterIcon icon, float tabWidth = 48);
// The gem set-type (15) and quality (5) rows.
void GemFilterBars(engine::TreeBuilder& parent, const std::string& typeAt, const std::string& qualityAt,
                   engine::Vec2 typePosition, engine::Vec2 qualityPosition, float tabWidth = 48);

// The path of a picker's grid (a scroll view inside "Content/GroupItems").
inline constexpr const char* kPickerGrid = "Content/GroupItems/ScrollView";

// The cell templates of the grids: the five item views and the pick-one cell.
inline constexpr const char* kArtifactCellPath = "Prefabs/ItemInfo/ItemArtifactUI";
inline constexpr const char* kGemCellPath = "Prefabs/ItemInfo/ItemGemUI";

// An item picker: a title, the grid of cellPath cells in the items group, the empty-state group and a
// close button bound to ButtonCloseClick; extra(root, nullptr) wires the picker's own fields,
// extra(root, &content) adds their children.
template <class T>
void RegisterPicker(const std::string& path, engine::Ref<GridPoolGroup> T::*grid, const std::string& cellPath,
                    std::function<void(engine::TreeBuilder&, engine::TreeBuilder*)> extra) {
    using namespace DialogTemplates;
    RegisterDialog<T>(
        path, {820, 600},
        [=](engine::TreeBuilder& b) {
            b.Ref(grid, kPickerGrid)
                .Ref(&T::m_GroupItems, "Content/GroupItems")
                .Ref(&T::m_GroupNoItems, "Content/GroupNoItems");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &T::ButtonCloseClick);
            if (extra) extra(b, nullptr);
        },
        [=](engine::TreeBuilder& c) {
            ButtonChild(c, "ButtonClose", {380, 270}, {56, 56});
            c.Child("GroupItems", [&](engine::TreeBuilder& g) {
                g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                BuildItemGrid(g, kPickerGrid, {0, -50}, {740, 420}, cellPath, 6);
            });
            c.Child("GroupNoItems", [](engine::TreeBuilder& g) {
                g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(false);
                TextChild(g, "Text", {0, 0}, {600, 60}, 26);
            });
            if (extra) extra(c, &c);
        });
}

}  // namespace ItemTemplates
