// What the game server and the publisher's SDK send the start-up road: the initial load's list
// replies (250, 251, 253, 360, 900, 113, 96), the game login's user record (100), the notification
// status (130) and the SDK's "Action;JSON" answers. The first byte picks the reader, the rest is its
// input.
#include "FuzzSupport.h"
#include "engine/SceneObject.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "startup/LocalNotificationManager.h"
#include "startup/LoginSceneRoad.h"
#include "startup/PanelInitData.h"
#include "startup/SdkBrigdeSerivce.h"
#include "state/context/GameContext.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

// One reader runs per input, on an engine restarted for it, followed by one frame and a shutdown.
// The list replies go straight to static readers, while the login, notification and SDK readers
// first prepare the object or context they act on. A login record is applied only if it parses and
// holds a user.
void Login(const engine::Bytes& body) {
    if (auto login = NetworkController::ParsePb<pbdson::Login>(&body))
        if (login->user()) LoginSceneRoad::ApplyUser(*login->user(), GameContext::GetIntance());
}

void Notifications(const engine::Bytes& body) {
    engine::SceneObject* holder = LocalNotificationManager::CreateHolder();
    // A frame passes between making the holder and the first reply.
    engine::Engine::RunFrame(1.0f / 64);
    if (auto* manager = holder->Get<LocalNotificationManager>()) {
        manager->ProcessKEvent(130, &body);
        // Both ids get the same bytes, and ScheduleAll then works on whatever the two left in the
        // manager.
        manager->ProcessKEvent(300, &body);
        manager->ScheduleAll();
    }
}

void SdkAnswer(const engine::Bytes& body) {
    const std::string text(body.begin(), body.end());
    SdkBrigdeSerivce* bridge = SdkBrigdeSerivce::Api();
    // An empty callback is put in place, so an answer that reports a login has something to call.
    bridge->_sdkLoginCallback = [](bool, const std::map<std::string, std::string>&) {};
    bridge->HandleNativeMessage(text);
}

// With ten entries, byte 23 picks index 3, the pets, and byte 7 picks Login.
constexpr Reader kReaders[] = {
    [](const engine::Bytes& b) { InitDataReplies::ReadEquipments(&b); },
    [](const engine::Bytes& b) { InitDataReplies::ReadConsumables(&b); },
    [](const engine::Bytes& b) { InitDataReplies::ReadArtifacts(&b); },
    [](const engine::Bytes& b) { InitDataReplies::ReadPets(&b); },
    [](const engine::Bytes& b) { InitDataReplies::ReadGems(&b); },
    [](const engine::Bytes& b) { InitDataReplies::ReadDataConfig(&b); },
    [](const engine::Bytes& b) { InitDataReplies::ReadClientConfig(&b); },
    Login,
    Notifications,
    SdkAnswer,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no byte to pick with. A single byte is enough: its reader gets an empty
    // body, not a null pointer.
    if (size < 1) return 0;
    fuzzsupport::Restart();
    const engine::Bytes body = fuzzsupport::Bytes(data + 1, size - 1);
    kReaders[data[0] % (sizeof(kReaders) / sizeof(kReaders[0]))](body);
    engine::Engine::RunFrame(1.0f / 64);
    engine::Engine::Shutdown();
    return 0;
}
