// What the game server sends the scouting tab: the scout status 439, the boss battle 443, the scouting
// or claim 444 and the sweep 446. The first byte picks the reply, the rest is its payload; the tab
// built from its template takes it as from the dispatch pass, then its action runs (an attack popup,
// a claim or a search) and a few frames run its timed steps.
#include "FuzzSupport.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "formation/FormationTemplates.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupEnemyInfo.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/PopupSmashBoss.h"
#include "frame/settings/FeedbackTemplates.h"
#include "guild/friends/PanelScout.h"
#include "guild/friends/PopupAtkBossScout.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/models/UserFriendModel.h"

namespace {

constexpr int kReplies[] = {DataSender::FRIEND_SCOUT_STATUS, DataSender::FRIEND_FIGHT_BOSS,
                            DataSender::FRIEND_GET_SCOUT, DataSender::FRIEND_SMASH_BOSS};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzsupport::Restart();
    FrameTemplates::RegisterAll();
    FeedbackTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    FormationTemplates::RegisterAll();
    PopupShowBonusEffect::RegisterTemplate();
    PopupSmashBoss::RegisterTemplate();
    PopupEnemyInfo::RegisterTemplate();
    PanelScout::RegisterTemplate();
    PopupAtkBossScout::RegisterTemplate();
    GameContext::GetIntance().m_UserFriend = std::make_shared<UserFriendModel>();
    const int reply = kReplies[data[0] % (sizeof kReplies / sizeof kReplies[0])];
    const engine::Bytes body = fuzzsupport::Bytes(data + 1, size - 1);
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    engine::SceneObject* go = engine::Instantiate(engine::Resources::LoadTemplate(PanelScout::kTemplatePath), canvas);
    if (auto* panel = go ? go->Get<PanelScout>() : nullptr) {
        engine::Engine::RunFrame(1.0f / 4);
        panel->ProcessKEvent(reply, &body);
        engine::Engine::RunFrame(1.0f / 4);
        panel->ActionClick();
        for (int i = 0; i < 12; ++i) engine::Engine::RunFrame(1.0f / 4);
    }
    fuzzsupport::Stop();
    return 0;
}
