// What the event service sends the event host's battle panels: a broken-space detail (template 113)
// read, shown twice and clicked through (the attack button, every stage, the stamina purchase), a boss
// detail (template 3) read, shown twice and clicked through (hit, collect, the rewards' chances), and a
// hit reply. The first byte picks the reader, the rest is its input, each panel made from its built-in
// template.
#include <string>

#include "FuzzSupport.h"
#include "engine/Canvas.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "events/panels/EventPanelTemplates.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/battle/KvBrokenSpaceEventV2.h"
#include "eventtemplates/battle/KvFightBossEvent.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupEnemyInfo.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupSmashBoss.h"
#include "frame/settings/FeedbackTemplates.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

template <class T>
T* Make() {
    FeedbackTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    EventPanelTemplates::RegisterAll();
    PopupEnemyInfo::RegisterTemplate();
    PopupBuyItem::RegisterTemplate();
    PopupHelp::RegisterTemplate();
    PopupSmashBoss::RegisterTemplate();
    KvEventTemplates::RegisterBattlePanels();
    GameContext::GetIntance().m_PlayerLevel = 50;
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    auto tpl = engine::Resources::LoadTemplate(T::kTemplatePath);
    engine::SceneObject* go = tpl ? engine::Instantiate(tpl, canvas) : nullptr;
    return go ? go->Get<T>() : nullptr;
}

void BrokenSpaceDetail(const engine::Bytes& body) {
    auto* panel = Make<KvBrokenSpaceEventV2>();
    if (!panel) return;
    const auto data = KvBrokenSpaceEventV2::ParseEventDetail(std::string(body.begin(), body.end()));
    panel->ShowEvent(data);
    engine::Engine::RunFrame(0.02f);
    panel->ShowEvent(data);
    panel->ButtonActionClick();
    for (const auto& stage : data.m_ListStageData) panel->OnStageClick(stage);
    for (const auto& slot : panel->m_ListStage)
        if (slot) slot->OnClick();
    panel->ButtonAddFeatClick();
    panel->ButtonHelpClick();
    engine::Engine::RunFrame(0.02f);
}

void BossDetail(const engine::Bytes& body) {
    auto* panel = Make<KvFightBossEvent>();
    if (!panel) return;
    const std::string text(body.begin(), body.end());
    panel->ParseEventDetail(text);
    engine::Engine::RunFrame(0.02f);
    panel->ParseEventDetail(text);
    panel->ButtonHitClick();
    panel->ButtonCollectRewardClick();
    panel->ButtonInfoClick();
    panel->ButtonHelpClick();
    engine::Engine::RunFrame(0.02f);
}

void HitReply(const engine::Bytes& body) {
    auto* panel = Make<KvFightBossEvent>();
    if (!panel) return;
    engine::Engine::RunFrame(0.02f);
    panel->OnHitReply(std::string(body.begin(), body.end()));
    for (int i = 0; i < 50; ++i) engine::Engine::RunFrame(0.02f);
}

const Reader kReaders[] = {&BrokenSpaceDetail, &BossDetail, &HitReply};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FeedPicked(kReaders, data, size);
    return 0;
}
