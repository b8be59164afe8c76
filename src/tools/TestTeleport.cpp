/*
 * Builds a developer scene with one button per gateway, each leading to its scene. RegisterScene
 * stores a template holding a grid and a single pattern button; when the scene runs, Start clones
 * that button for each gateway id and then hides the pattern.
 */
#include "tools/TestTeleport.h"

#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Instantiate.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/gates/GateWayID.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/DialogTemplates.h"

void TestTeleport::RegisterScene() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<TestTeleport>();
        b.Child("Container", [](engine::TreeBuilder& c) {
            // The anchors span the parent, so the size is relative to it: -40 leaves a margin of
            // 20 on each side, and a parent 1280 wide gives a container 1240 wide.
            c.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40});
            c.Add<engine::GridLayoutGroup>([](engine::GridLayoutGroup& grid) {
                grid.SetCellSize({200, 48});
                grid.SetSpacing({8, 8});
            });
            DialogTemplates::ButtonChild(c, "ButtonTmp", {0, 0}, {200, 48}, "Text");
        });
        // The long scene names fit the grid's cells on one line.
        b.Link("Container/ButtonTmp/Text", [](engine::SceneObject* target) {
            auto* text = target->Get<engine::Text>();
            if (text) text->SetFontSize(14);
            return text != nullptr;
        });
        b.Ref(&TestTeleport::m_container, "Container").Ref(&TestTeleport::m_buttonTmp, "Container/ButtonTmp");
    });
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kTemplatePath);
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}

void TestTeleport::Start() {
    engine::SceneObject* tmp = m_buttonTmp.get();
    engine::SceneObject* container = m_container.get();
    if (!tmp || !container) return;
    // The ids are made by casting 0 to kGateWayCount - 1, so the gateway numbers must run from 0
    // without gaps.
    for (int i = 0; i < TeleportEx::kGateWayCount; ++i) {
        const auto id = static_cast<TeleportEx::GateWayID>(i);
        engine::SceneObject* button = engine::Instantiate(*tmp, container);
        if (!button) continue;
        const std::string name(TeleportEx::SceneNameOf(id));
        button->SetName(name);
        // The label is looked up as the first child, which matches the pattern button only while
        // its Text stays first.
        if (button->childCount() > 0)
            if (auto* text = button->GetChild(0)->Get<engine::Text>()) text->SetText(name);
        if (auto* click = button->Get<engine::Button>()) {
            // Listeners are cleared first so that the clone's click runs only its own teleport.
            click->onClick.RemoveAllListeners();
            click->onClick.AddListener([id] { TeleportEx::Teleport::To(id); });
        }
        m_Buttons.emplace_back(button);
    }
    // Hidden only after the loop, since clones take over the pattern's active state and would
    // otherwise start hidden too.
    tmp->SetActive(false);
}
