#pragma once
// Builders of the battle test editors' built-in templates (inputs, drop-downs) and how they read a
// typed number. For .cpp files of the editors only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Types.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"

namespace TestEditorTemplates {

// An input named name at position of that size, with a fixed label above it when label is not empty;
// at is its path from the template root.
inline void InputChild(engine::TreeBuilder& parent, const std::string& name, const std::string& at,
                       engine::Vec2 position, engine::Vec2 size, const std::string& label = "") {
    parent.Child(name, [=](engine::TreeBuilder& in) {
        DialogTemplates::Centred(in, position, size);
        in.Add<engine::Image>([](engine::Image& box) {
              Faces::Set(box, Faces::kField);
          }).Add<engine::InputField>();
        DialogTemplates::TextChild(in, "Text", {0, 0}, {size.x - 10, size.y - 4}, 22);
        in.Ref(&engine::InputField::textComponent, at + "/Text");
        if (label.empty()) return;
        in.Child("Label", [=](engine::TreeBuilder& t) {
            DialogTemplates::Centred(t, {0, size.y / 2 + 10}, {size.x, 20});
            t.Add<engine::Text>([label](engine::Text& text) {
                text.SetText(label);
                text.SetFontSize(16);
                text.SetAlignment(engine::TextAnchor::MiddleCenter);
                text.SetRaycastTarget(false);
            });
        });
    });
}

// A button with a fixed caption (the developer screens' texts are not translated).
inline void CaptionButton(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                          engine::Vec2 size, const std::string& caption) {
    parent.Child(name, [=](engine::TreeBuilder& bt) {
        DialogTemplates::Centred(bt, position, size);
        bt.Add<engine::Image>().Add<engine::Button>();
        bt.Child("Text", [=](engine::TreeBuilder& t) {
            DialogTemplates::Centred(t, {0, 0}, size);
            t.Add<engine::Text>([caption](engine::Text& text) {
                text.SetText(caption);
                text.SetFontSize(22);
                text.SetAlignment(engine::TextAnchor::MiddleCenter);
                text.SetRaycastTarget(false);
            });
        });
    });
}

// The fixed caption of the button at path (from the template root): its Text when it has one, else
// a new text child filling it, sized so the caption fits.
inline void FixedCaption(engine::TreeBuilder& b, const std::string& path, const std::string& caption,
                         int fontSize = 22) {
    b.Link(path, [caption, fontSize](engine::SceneObject* target) {
        auto* text = target->Get<engine::Text>();
        if (!text) {
            for (int i = 0; i < target->childCount() && !text; ++i)
                text = target->GetChild(i)->Get<engine::Text>();
        }
        if (!text) {
            engine::SceneObject* child = engine::SceneObject::CreateUi("Text", target);
            child->transform()->SetAnchorMin({0, 0});
            child->transform()->SetAnchorMax({1, 1});
            child->transform()->SetSizeDelta({0, 0});
            text = child->Add<engine::Text>();
            text->SetAlignment(engine::TextAnchor::MiddleCenter);
            text->SetRaycastTarget(false);
        }
        text->SetFontSize(fontSize);
        text->SetText(caption);
        return true;
    });
}

// An image child named name with the house face at position of that size (taking no touches).
inline void FaceChild(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                      engine::Vec2 size, std::string_view face) {
    parent.Child(name, [=](engine::TreeBuilder& c) {
        DialogTemplates::Centred(c, position, size);
        Faces::Add(c, face);
    });
}

inline void DropdownChild(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                          engine::Vec2 size) {
    parent.Child(name, [=](engine::TreeBuilder& d) {
        DialogTemplates::Centred(d, position, size);
        d.Add<engine::Image>([](engine::Image& box) {
             Faces::Set(box, Faces::kField);
         }).Add<engine::Dropdown>();
    });
}

// The statistics inputs "Detail/InputField" + n (n = 0-13 and 16) under parent; at is the path of
// parent from the template root ("" for the root).
inline void StatInputs(engine::TreeBuilder& parent, const std::string& at, engine::Vec2 position) {
    static constexpr const char* kNames[17] = {
        "Attack",     "Armor",    "HP",   "Speed",    "Anger",       "Skill dmg",
        "Precision",  "Block",    "Crit", "Crit dmg", "Armor break", "Ctrl immune",
        "Reduce dmg", "Holy dmg", "",     "",         "Base HP"};
    const std::string detail = at.empty() ? "Detail" : at + "/Detail";
    parent.Child("Detail", [&](engine::TreeBuilder& d) {
        DialogTemplates::Centred(d, position, {600, 300});
        for (int n = 0; n <= 16; ++n) {
            if (n == 14 || n == 15) continue;
            const int place = n == 16 ? 14 : n;
            const std::string name = "InputField" + std::to_string(n);
            InputChild(d, name, detail + "/" + name,
                       {-225.f + 150.f * static_cast<float>(place % 4),
                        120.f - 60.f * static_cast<float>(place / 4)},
                       {140, 48}, kNames[n]);
        }
    });
}

// The input's whole 32-bit number; nothing for any other text (or no input).
inline std::optional<int> NumberOf(const engine::InputField* input) {
    if (!input) return std::nullopt;
    return DialogTemplates::ParseNumber(input->text());
}

inline void Show(engine::InputField* input, int value) {
    if (input) input->SetText(std::to_string(value));
}

}  // namespace TestEditorTemplates

class BattleHeroTest;
class ButtonSaveTeam;
class ButtonSkillInforTest;
class PanelFormationTest;
class PopupRelics;

// What both editors share (PopupFormationTest.cpp).
namespace TestEditorParts {

// The pet drop-down: option n is pet id n (0 = none), up to the highest pet id of the table.
void FillPets(engine::Dropdown* drop);
// The board, and the side's relic popup (hidden, with an empty relic set), under the editor.
void AddBoardAndRelics(engine::SceneObject* editor, engine::Ref<PanelFormationTest>& board,
                       engine::Ref<PopupRelics>& relics);
// Skill buttons "Skill0".."Skill3" in the child "Skills" of b (at: b's path from the root, ending in
// "/"), appended to the list field gives for b's object.
// The side's saved-team mark (ButtonSaveTeam: "Null" and "Tick") as the child "SavedMark" of b.
void SavedMark(engine::TreeBuilder& b, engine::Vec2 position);
// The mark shows whether the side holds heroes.
void ShowSavedMark(ButtonSaveTeam* mark, const std::vector<std::shared_ptr<BattleHeroTest>>& records);
void SkillButtons(engine::TreeBuilder& b, const std::string& at, engine::Vec2 position,
                  std::vector<engine::Ref<ButtonSkillInforTest>>* (*field)(engine::SceneObject*));

}  // namespace TestEditorParts
