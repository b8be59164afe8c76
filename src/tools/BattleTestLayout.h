#pragma once
// Layout pieces shared by the two battle test scenes' built-in templates (their .cpp files only).
#include <span>
#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "tools/ButtonGoBattleTest.h"

namespace BattleTestLayout {

template <class Scene>
struct SceneButton {
    const char* name;
    engine::Vec2 position;
    const char* caption;
    void (Scene::*click)();
};

// Captioned buttons at the root bound to the scene's methods (path prefix: where they sit).
template <class Scene>
void AddButtons(engine::TreeBuilder& b, std::span<const SceneButton<Scene>> buttons,
                const std::string& at = "", engine::Vec2 size = {150, 44}) {
    for (const SceneButton<Scene>& button : buttons) {
        DialogTemplates::ButtonChild(b, button.name, button.position, size, "Text");
        const std::string path = at + button.name;
        FrameTemplates::BindClick(b, path, button.click);
        b.Link(path + "/Text", [caption = std::string(button.caption)](engine::SceneObject* go) {
            auto* text = go->Get<engine::Text>();
            if (text) text->SetText(caption);
            return text != nullptr;
        });
    }
}

// An input field child with its text.
inline void InputChild(engine::TreeBuilder& parent, const std::string& name, const std::string& at,
                       engine::Vec2 position, engine::Vec2 size) {
    parent.Child(name, [&](engine::TreeBuilder& in) {
        DialogTemplates::Centred(in, position, size);
        in.Add<engine::Image>([](engine::Image& box) {
              Faces::Set(box, Faces::kField);
          }).Add<engine::InputField>();
        DialogTemplates::TextChild(in, "Text", {0, 0}, {size.x - 20, size.y - 6}, 24);
        in.Ref(&engine::InputField::textComponent, at + "/Text");
    });
}

// The scene's top row: low buttons in the strip above the team editors' own top row.
constexpr float kTopRow = 300;
constexpr engine::Vec2 kRowButton{150, 36};

// The button that leads to the balancing tool, in the top row.
inline void ToolButton(engine::TreeBuilder& b, float x) {
    b.Child("ButtonGoBattleTest", [x](engine::TreeBuilder& t) {
        DialogTemplates::Centred(t, {x, kTopRow}, kRowButton);
        t.Add<engine::Image>().Add<engine::Button>().Add<ButtonGoBattleTest>();
        DialogTemplates::TextChild(t, "Text", {0, 0}, kRowButton, 22);
    });
    b.Link("ButtonGoBattleTest/Text", [](engine::SceneObject* go) {
        auto* text = go->Get<engine::Text>();
        if (text) text->SetText("Tool");
        return text != nullptr;
    });
}

// The scene of that name: the template's root as "Canvas".
inline void RegisterScene(const char* sceneName, const char* templatePath) {
    engine::SceneManager::Register(sceneName, [templatePath](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(templatePath);
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}

}  // namespace BattleTestLayout
