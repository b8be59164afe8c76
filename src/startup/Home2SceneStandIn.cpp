/*
 * Claims the scene name "Home2Scene" with a one-canvas builder when nothing holds it yet, so a
 * repeated call changes nothing and the order of registrations matters.
 */
#include "startup/Home2SceneStandIn.h"

#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace Home2SceneStandIn {

void RegisterScene() {
    if (engine::SceneManager::IsRegistered("Home2Scene")) return;
    engine::SceneManager::Register("Home2Scene", [](engine::SceneBuilder& b) {
        engine::SceneObject* canvas = b.CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::GraphicRaycaster>();
    });
}

}  // namespace Home2SceneStandIn
