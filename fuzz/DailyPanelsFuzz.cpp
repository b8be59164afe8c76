// What the event service sends the gift-sock (6001), harvest-day (6006) and roll-call (6002) panels of
// the special popup: each detail handed to its panel by the server link as the answer to the URL the
// panel asked, then every button and lock of what it shows pressed. The first byte picks the reader,
// the rest is its input, each panel made from its built-in template.
#include <string>

#include "FuzzSupport.h"
#include "engine/Canvas.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/special/SpEventServiceDefine.h"
#include "eventtemplates/special/daily/CellEventHarvestDay.h"
#include "eventtemplates/special/daily/CellRollCall.h"
#include "eventtemplates/special/daily/PanelEventHarvestDay.h"
#include "eventtemplates/special/daily/PanelEventRollCall.h"
#include "eventtemplates/special/daily/PanelEventXmaxGift.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/settings/FeedbackTemplates.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

constexpr const char* kUrl = "https://ev.test/events/kvdaily/detail/5640?userId=1";

template <class T>
T* Make() {
    FeedbackTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    Toast::RegisterTemplate();
    PopupHelp::RegisterTemplate();
    PopupMessage::RegisterTemplate();
    KvEventTemplates::RegisterDailyPanels();
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    auto tpl = engine::Resources::LoadTemplate(T::kTemplatePath);
    engine::SceneObject* go = tpl ? engine::Instantiate(tpl, canvas) : nullptr;
    return go ? go->Get<T>() : nullptr;
}

// The panel asks for its detail; the body comes back as the answer to that URL.
template <class T>
T* Answered(int serviceId, const engine::Bytes& body) {
    T* panel = Make<T>();
    const GameContext& context = GameContext::GetIntance();
    NetworkController* net = context.dataSender ? context.dataSender->m_NetworkController.get() : nullptr;
    if (!panel || !net) return nullptr;
    panel->GetEventId(5640);
    panel->LoadEventDetail(kUrl);
    pbdson::PbAction action;
    action.set_actionId(serviceId);
    action.set_data(body);
    net->QueueReceivedAction(std::move(action), NetworkController::ReplyLink::WebService, kUrl);
    engine::Engine::RunFrame(0.02f);
    engine::Engine::RunFrame(0.02f);
    return panel;
}

void XmaxGift(const engine::Bytes& body) {
    if (auto* panel = Answered<PanelEventXmaxGift>(SpEventServiceDefine::SV_XMAX_GIFT, body)) panel->HelpClick();
    engine::Engine::RunFrame(0.02f);
}

void HarvestDay(const engine::Bytes& body) {
    auto* panel = Answered<PanelEventHarvestDay>(SpEventServiceDefine::SV_LOAD_EVENT_HARVEST_DAY, body);
    if (!panel) return;
    // The same lines given to every row again, then a second reading of the same reply.
    for (auto* cell : panel->sceneObject()->FindAllInChildren<CellEventHarvestDay>(true))
        for (const auto& line : panel->listItem) cell->SetData(line);
    panel->ShowDetail(std::string(body.begin(), body.end()));
    engine::Engine::RunFrame(0.02f);
}

void RollCall(const engine::Bytes& body) {
    auto* panel = Answered<PanelEventRollCall>(SpEventServiceDefine::SV_LOAD_EVENT_ROLL_CALL, body);
    if (!panel) return;
    for (auto* cell : panel->sceneObject()->FindAllInChildren<CellRollCall>(true)) cell->Bonus2LockedCoverClick();
    panel->ButtonHelpClick();
    panel->ButtonPurchaseClick();
    engine::Engine::RunFrame(0.5f);
}

const Reader kReaders[] = {&XmaxGift, &HarvestDay, &RollCall};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FeedPicked(kReaders, data, size);
    return 0;
}
