// The event host's list reply (through a live host: reading, listing, selection, the panel of the
// selected template) and the hero lottery's detail (through a live panel: rows, hero heads, rewards,
// banner). The first byte picks which, the rest is the input.
#include "FuzzSupport.h"
#include "engine/Canvas.h"
#include "engine/SceneObject.h"
#include "events/EventUtils.h"
#include "events/KvTextBannerUI.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/host/KvEventScene.h"
#include "eventtemplates/host/KvHeroLotteryEvent.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "state/cells/ItemCellTemplates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzsupport::Restart();
    FeedbackTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    RevealTemplates::RegisterAll();
    EventUtils::RegisterTemplate();
    KvEvent::KvTextBannerUI::RegisterTemplate();
    KvEventTemplates::RegisterAll();
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    const engine::Bytes input = fuzzsupport::Bytes(data + 1, size - 1);
    KvEventHeadlineInfo headline;
    headline.m_EventId = 5001;
    headline.m_TemplateId = 302;
    if (data[0] % 2 == 0) {
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(KvEventScene::kLayoutPath, canvas);
        if (auto* host = go ? go->Get<KvEventScene>() : nullptr) {
            host->ProcessKEvent(KvEventScene::SV_GET_LIST_EVENTS(), &input);
            engine::Engine::RunFrame(0.02f);
            host->ProcessKEvent(KvEventScene::SV_GET_LIST_EVENTS(), &input);
        }
    } else {
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(KvHeroLotteryEvent::kTemplatePath, canvas);
        if (auto* panel = go ? go->Get<KvHeroLotteryEvent>() : nullptr) {
            panel->SetEventInfo(&headline);
            panel->ProcessKEvent(KvHeroLotteryEvent::SV_LOAD_EVENT_DETAIL(), &input);
            engine::Engine::RunFrame(0.02f);
            panel->ProcessKEvent(KvHeroLotteryEvent::SV_LOAD_EVENT_DETAIL(), &input);
        }
    }
    engine::Engine::RunFrame(0.02f);
    fuzzsupport::Stop();
    return 0;
}
