// What the account service sends the login scene: login, registration and store-review bodies and
// the failed-request record, handed to the running scene as the dispatch pass does. The first byte
// picks the reply, the rest is its body.
#include "FuzzSupport.h"
#include "engine/SceneManager.h"
#include "frame/settings/FeedbackTemplates.h"
#include "startup/LoginScene.h"
#include "startup/PopupSelectServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzsupport::Restart();
    FeedbackTemplates::RegisterAll();
    PopupSelectServer::RegisterTemplate();
    LoginScene::RegisterScene();
    engine::SceneManager::LoadScene(LoginScene::SCENE_NAME);
    // Built at the end of the first frame, started in the second.
    engine::Engine::RunFrame(1.0f / 64);
    engine::Engine::RunFrame(1.0f / 64);
    LoginScene* scene = LoginScene::Instance.get();
    if (!scene) {
        engine::Engine::Shutdown();
        return 0;
    }
    constexpr int kReplies[] = {7792, 7793, 7795, 7796, 7798, 7799, 7891, 7892, 7895, 8015};
    const int id = kReplies[data[0] % (sizeof(kReplies) / sizeof(kReplies[0]))];
    const engine::Bytes body = fuzzsupport::Bytes(data + 1, size - 1);
    scene->ProcessKEvent(id, &body);
    engine::Engine::RunFrame(1.0f / 64);
    // The scene's routines end with the engine, not with the process.
    engine::Engine::Shutdown();
    return 0;
}
