#include "home/HubEntries.h"

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "frame/CanvasHelper.h"
#include "frame/GateWay.h"
#include "frame/Teleport.h"
#include "frame/Toast.h"
#include "frame/UtilsScene.h"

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

void NotAvailable(const std::string& what) {
    engine::Debug::Log(kNotAvailableLog + what);
    Toast::ShowToast(kNotAvailableToast);
}

void OpenHomeMenu() {
    auto tpl = engine::Resources::LoadTemplate(kHomeMenuPath);
    engine::SceneObject* canvas = CanvasHelper::GetCanvas();
    if (!tpl || !canvas) {
        NotAvailable("PanelHomeMenu");
        return;
    }
    engine::Instantiate(tpl, canvas);
}

}  // namespace HubEntries
