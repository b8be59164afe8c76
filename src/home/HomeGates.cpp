#include "home/HomeGates.h"

#include <string>

#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "frame/gates/GateWay.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/Toast.h"

namespace HomeGates {

bool GoTo(TeleportEx::GateWayID id) {
    const std::string_view scene = TeleportEx::SceneNameOf(id);
    // A locked feature keeps the gateway's own refusal; only an open one can be missing from the build.
    if (TeleportEx::GateWays::PassesUnlock(id) && !engine::SceneManager::IsRegistered(scene)) {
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
