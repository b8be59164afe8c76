// What the game server sends the guild's shrine, skill board, upgrade popup, summon altar and boss
// popup: 511-515 and 830-838. The first byte picks the reply, the rest is its payload; the screen built
// from its template takes it as it would from the dispatch pass and a few frames run its timed steps.
#include "FuzzSupport.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/PopupShowGameItems.h"
#include "frame/settings/FeedbackTemplates.h"
#include "guild/GuildBossPanels.h"
#include "guild/PopupBossGuild.h"
#include "guild/PopupGuildContribute.h"
#include "guild/PopupGuildSkill.h"
#include "guild/PopupGuildSkillUpgrade.h"
#include "guild/PopupGuildSummon.h"
#include "guild/PopupRankingRewards.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"

namespace {

struct Pick {
    const char* path;
    int reply;
};

constexpr Pick kPicks[] = {
    {PopupGuildContribute::kTemplatePath, DataSender::GUILD_CONTRIBUTE_DONATE},
    {PopupGuildContribute::kTemplatePath, DataSender::GUILD_CONTRIBUTE_RANKING},
    {PopupGuildContribute::kTemplatePath, DataSender::GUILD_CONTRIBUTE_STATUS},
    {PopupGuildSkill::kTemplatePath, DataSender::GUILD_SKILL_STATUS},
    {PopupGuildSkillUpgrade::kTemplatePath, DataSender::GUILD_SKILL_UPGRADE_NORMAL_SKILL},
    {PopupGuildSkillUpgrade::kTemplatePath, DataSender::GUILD_SKILL_UPGRADE_BIG_SKILL},
    {PopupGuildSummon::kTemplatePath, DataSender::GUILD_SUMMON_STATUS},
    {PopupGuildSummon::kTemplatePath, DataSender::GUILD_SUMMON_VIEW_REWARD},
    {PopupGuildSummon::kTemplatePath, DataSender::GUILD_SUMMON_ACTION},
    {PopupBossGuild::kTemplatePath, DataSender::GUILD_BOSS_STATUS},
    {PopupBossGuild::kTemplatePath, DataSender::GUILD_BOSS_TOP},
    {PopupBossGuild::kTemplatePath, DataSender::GUILD_BOSS_BATTLE},
    {PopupBossGuild::kTemplatePath, DataSender::GUILD_BOSS_SIGN_UP},
    {PopupRankingRewards::kTemplatePath, DataSender::GUILD_BOSS_BONUS},
};

// Every reply handler of the screen's tree (the boss popup's panels are handlers of their own).
void Dispatch(engine::SceneObject* go, int id, const engine::Bytes& body) {
    if (auto* handler = go->Get<MonoEventHandler>()) handler->ProcessKEvent(id, &body);
    for (int i = 0; i < go->childCount(); ++i) Dispatch(go->GetChild(i), id, body);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzsupport::Restart();
    FrameTemplates::RegisterAll();
    FeedbackTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    PopupShowBonusEffect::RegisterTemplate();
    PopupShowGameItems::RegisterTemplate();
    PopupGuildContribute::RegisterTemplate();
    PopupGuildSkill::RegisterTemplate();
    PopupGuildSkillUpgrade::RegisterTemplate();
    PopupGuildSummon::RegisterTemplate();
    PopupBossGuild::RegisterTemplate();
    const Pick& pick = kPicks[data[0] % (sizeof kPicks / sizeof kPicks[0])];
    const engine::Bytes body = fuzzsupport::Bytes(data + 1, size - 1);
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    engine::SceneObject* go = engine::Instantiate(engine::Resources::LoadTemplate(pick.path), canvas);
    if (go) {
        engine::Engine::RunFrame(1.0f / 4);
        Dispatch(go, pick.reply, body);
        for (int i = 0; i < 12; ++i) engine::Engine::RunFrame(1.0f / 4);
    }
    fuzzsupport::Stop();
    return 0;
}
