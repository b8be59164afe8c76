#include "home/HomeGates.h"

#include <string>

#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "frame/Teleport.h"
#include "frame/Toast.h"

namespace HomeGates {

bool GoTo(TeleportEx::GateWayID id) {
    const std::string_view scene = TeleportEx::SceneNameOf(id);
    if (!engine::SceneManager::IsRegistered(scene)) {
        ShowNotAvailable(std::string(scene).c_str());
        return false;
    }
    TeleportEx::Teleport::To(id);
    return true;
}

void ShowNotAvailable(const char* feature) {
    engine::Debug::LogWarning(std::string("---- Feature not available yet: ") + feature);
    Toast::ShowToast(kComingSoon);
}

}  // namespace HomeGates
