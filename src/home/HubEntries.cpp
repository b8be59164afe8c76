#include "home/HubEntries.h"

#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "frame/gates/GateWay.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"

namespace HubEntries {

bool Go(TeleportEx::GateWayID id) {
    const std::string scene(TeleportEx::SceneNameOf(id));
    // A locked gate keeps its own refusal; only an open one needs the scene.
    if (TeleportEx::GateWays::PassesUnlock(id) && !engine::SceneManager::IsRegistered(scene)) {
        NotAvailable(scene);
        return false;
    }
    TeleportEx::Teleport::To(id);
    return true;
}

bool Scene(const std::string& sceneName) {
    if (!engine::SceneManager::IsRegistered(sceneName)) {
        NotAvailable(sceneName);
        return false;
    }
    Utils::LoadScene(sceneName);
    return true;
}

void NotAvailable(const std::string& what) {
    engine::Debug::LogWarning(kNotAvailableLog + what);
    Toast::ShowToast(ComingSoonText());
}

std::string ComingSoonText() {
    // The English words when no text source is loaded yet, so the toast is never blank.
    std::string text = I2LanguagesHelper::GetTranslation(kComingSoonKey);
    return text.empty() ? "Coming Soon" : text;
}

}  // namespace HubEntries
