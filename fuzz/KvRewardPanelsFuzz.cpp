// What the event service sends the accumulated-reward and gift-code panels of the event host: the
// accumulated detail under each of its templates (2, 102, 202 and one without cells) followed by a
// click on every tier, the tier action's answer, the gift-code detail, and the redemption answer after
// a code made of the same bytes. The first byte picks the reader, the rest is its input, each panel made
// from its built-in template.
#include <string>

#include "FuzzSupport.h"
#include "engine/Canvas.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "events/EventUtils.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/reward/KvAccumulatedEvent.h"
#include "eventtemplates/reward/KvCellAccumulated.h"
#include "eventtemplates/reward/KvGiftCodeEvent.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

KvEventHeadlineInfo g_headline;

template <class T>
T* Make(const char* path, int templateId) {
    FeedbackTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    RevealTemplates::RegisterAll();
    EventUtils::RegisterTemplate();
    KvEventTemplates::RegisterRewardPanels();
    GameContext::GetIntance().m_UrlBase = "https://ev.test/";
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    auto tpl = engine::Resources::LoadTemplate(path);
    engine::SceneObject* go = tpl ? engine::Instantiate(tpl, canvas) : nullptr;
    T* panel = go ? go->Get<T>() : nullptr;
    g_headline = KvEventHeadlineInfo();
    g_headline.m_EventId = 5101;
    g_headline.m_TemplateId = templateId;
    if (panel) panel->SetEventInfo(&g_headline);
    return panel;
}

std::string Text(const engine::Bytes& body) { return std::string(body.begin(), body.end()); }

template <int Template>
void Accumulated(const engine::Bytes& body) {
    auto* panel = Make<KvAccumulatedEvent>(KvAccumulatedEvent::kTemplatePath, Template);
    if (!panel) return;
    panel->ParseEventDetail(Text(body));
    engine::Engine::RunFrame(0.02f);
    if (panel->m_TfScrollContent)
        for (auto* cell : panel->m_TfScrollContent->FindAllInChildren<KvCellAccumulatedProgress>(true))
            cell->ButtonActionClick();
    (void)KvAccumulatedEvent::ReadDetail(Text(body));
}

void TierAnswer(const engine::Bytes& body) {
    auto* panel = Make<KvAccumulatedEvent>(KvAccumulatedEvent::kTemplatePath, 2);
    if (!panel) return;
    panel->UpdateAndShowEventReward(Text(body));
    engine::Engine::RunFrame(0.02f);
}

void GiftDetail(const engine::Bytes& body) {
    auto* panel = Make<KvGiftCodeEvent>(KvGiftCodeEvent::kTemplatePath, 24);
    if (!panel) return;
    panel->ParseEventDetail(Text(body));
    panel->OnButtonActionClick();
    engine::Engine::RunFrame(0.02f);
}

void GiftAnswer(const engine::Bytes& body) {
    auto* panel = Make<KvGiftCodeEvent>(KvGiftCodeEvent::kTemplatePath, 24);
    if (!panel) return;
    const std::string text = Text(body);
    panel->ParseEventDetail(R"({"image":"x","useCodeUrl":"g?code={code}&s={sessionId}"})");
    if (auto code = KvGiftCodeEvent::CleanCode(text)) (void)KvGiftCodeEvent::RedeemUrl("g?c={code}", *code);
    panel->UpdateAndShowEventReward(text);
    (void)KvGiftCodeEvent::SuccessToast(text);
    engine::Engine::RunFrame(0.02f);
}

constexpr Reader kReaders[] = {&Accumulated<2>, &Accumulated<102>, &Accumulated<202>, &Accumulated<3>,
                               &TierAnswer,     &GiftDetail,       &GiftAnswer};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FeedPicked(kReaders, data, size);
    return 0;
}
