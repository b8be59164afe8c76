// What the event service sends the event host's pack panels: a pack value (template 9), one pack (109)
// or month card (10) detail, read and shown, shown again (a later detail's purchases left), and every
// buy button pressed; and a 116 after a pack value detail. The first byte picks the reader, the rest is
// its input, each panel made from its built-in template and fed as the event service's reply.
#include <string>

#include "FuzzSupport.h"
#include "engine/Canvas.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "events/EventUtils.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/packs/KvCellPackValue.h"
#include "eventtemplates/packs/KvMonthCardEvent.h"
#include "eventtemplates/packs/KvOnePackEvent.h"
#include "eventtemplates/packs/KvPackValueEvent.h"
#include "frame/settings/FeedbackTemplates.h"
#include "state/cells/ItemCellTemplates.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

template <class T>
T* Make() {
    FeedbackTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    EventUtils::RegisterTemplate();
    KvEventTemplates::RegisterHost();
    KvEventTemplates::RegisterPackPanels();
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    auto tpl = engine::Resources::LoadTemplate(T::kTemplatePath);
    engine::SceneObject* go = tpl ? engine::Instantiate(tpl, canvas) : nullptr;
    return go ? go->Get<T>() : nullptr;
}

void PackValue(const engine::Bytes& body) {
    auto* panel = Make<KvPackValueEvent>();
    if (!panel) return;
    const std::string text(body.begin(), body.end());
    panel->ParseEventDetail(text);
    panel->ParseEventDetail(text);
    for (KvCellPackValue* cell : panel->Cells()) cell->ButtonActionClick();
    engine::Engine::RunFrame(0.02f);
}

void OnePack(const engine::Bytes& body) {
    auto* panel = Make<KvOnePackEvent>();
    if (!panel) return;
    const std::string text(body.begin(), body.end());
    panel->ParseEventDetail(text);
    panel->ButtonActionClick();
    panel->ParseEventDetail(text);
    engine::Engine::RunFrame(0.02f);
}

void MonthCard(const engine::Bytes& body) {
    auto* panel = Make<KvMonthCardEvent>();
    if (!panel) return;
    panel->ParseEventDetail(std::string(body.begin(), body.end()));
    engine::Engine::RunFrame(0.02f);
}

// A detail, then the 116 that reloads and the same detail again.
void PackValueAfterReward(const engine::Bytes& body) {
    auto* panel = Make<KvPackValueEvent>();
    if (!panel) return;
    const std::string text(body.begin(), body.end());
    panel->ParseEventDetail(text);
    panel->ProcessKEvent(KvGameEventBehavior::kUpdateBonusAction, nullptr);
    panel->ParseEventDetail(text);
    engine::Engine::RunFrame(0.02f);
}

const Reader kReaders[] = {&PackValue, &OnePack, &MonthCard, &PackValueAfterReward};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FeedPicked(kReaders, data, size);
    return 0;
}
