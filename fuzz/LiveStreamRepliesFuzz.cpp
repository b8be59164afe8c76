// What the live-stream server sends the viewer as a player's profile (89): the viewer built from its
// template takes the payload as from the dispatch pass, fills both sides, then switches through its
// team indexes. A few static heroes make the body-part path reachable.
#include <memory>

#include "FuzzSupport.h"
#include "content/DbManager.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "frame/base/FrameTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "state/models/HeroModel.h"
#include "tools/DevTools.h"
#include "tools/LiveStreamScene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Restart();
    FrameTemplates::RegisterAll();
    FeedbackTemplates::RegisterAll();
    DevTools::Register();
    for (int key = 1; key <= 6; ++key) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = key;
        DbManager::GetInstance().m_ListHeroModel.push_back(hero);
    }
    const engine::Bytes body = fuzzsupport::Bytes(data, size);
    engine::SceneObject* go =
        engine::Instantiate(engine::Resources::LoadTemplate(LiveStreamScene::kTemplatePath), nullptr);
    if (go) {
        go->SetName("Canvas");
        go->SetActive(true);
    }
    if (auto* scene = go ? go->Get<LiveStreamScene>() : nullptr) {
        engine::Engine::RunFrame(1.0f / 4);
        // Once as the first player, once as the second.
        LiveStreamScene::userID1 = 0;
        scene->ProcessKEvent(LiveStreamScene::LIVE_STREAM_INFOR, &body);
        LiveStreamScene::userID1 = -1;
        scene->ProcessKEvent(LiveStreamScene::LIVE_STREAM_INFOR, &body);
        for (int team = -1; team < 4; ++team) scene->ChangeTeam(team);
        engine::Engine::RunFrame(1.0f / 4);
    }
    fuzzsupport::Stop();
    return 0;
}
