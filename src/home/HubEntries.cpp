#include "home/HubEntries.h"

#include "engine/SceneManager.h"
#include "frame/gates/GateWay.h"
#include "frame/gates/Teleport.h"
#include "frame/utils/UtilsScene.h"
#include "home/HomeGates.h"

namespace HubEntries {

void Go(TeleportEx::GateWayID id) {
    const std::string scene(TeleportEx::SceneNameOf(id));
    // A locked gate keeps its own refusal; only an open one needs the scene.
    if (TeleportEx::GateWays::PassesUnlock(id) && !engine::SceneManager::IsRegistered(scene)) {
        NotAvailable(scene);
        return;
    }
    TeleportEx::Teleport::To(id);
}

void Scene(const std::string& sceneName) {
    if (!engine::SceneManager::IsRegistered(sceneName)) {
        NotAvailable(sceneName);
        return;
    }
    Utils::LoadScene(sceneName);
}

void NotAvailable(const std::string& what) { HomeGates::ShowNotAvailable(what.c_str()); }

}  // namespace HubEntries
