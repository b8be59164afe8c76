#pragma once
// The frame every code-built scene starts from: its root canvas, and the inactive holder of the scene
// behaviour, so the scene's Awake runs only once the builder has set its fields and activates it.
#include <string>

#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace SceneLayout {

// The scene's root "Canvas", drawn and hit-tested.
inline engine::SceneObject* CreateCanvas(engine::SceneBuilder& b) {
    engine::SceneObject* canvas = b.CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::GraphicRaycaster>();
    return canvas;
}

// The scene behaviour on an inactive object named name under parent.
template <class Scene>
Scene* AddInactiveScene(const std::string& name, engine::SceneObject* parent) {
    engine::SceneObject* holder = engine::SceneObject::CreateUi(name, parent);
    holder->SetActive(false);
    return holder->Add<Scene>();
}

}  // namespace SceneLayout
