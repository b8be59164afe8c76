// The special-event popup and its package panels on arbitrary input: the first byte picks the reader.
// 0: the event list (6008) read by a live popup, then every listed event's tab opened (its panel made
// and told its detail URL); 1: a two-package detail (6003) read by its panel, both boxes pressed, read
// again; 2: a pack-list detail (6005) read by its panel, both views pressed, read again.
#include <string>

#include "FuzzSupport.h"
#include "engine/Canvas.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "events/EventUtils.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/special/BoxPurchasePackage.h"
#include "eventtemplates/special/PanelEvent2PackVertical.h"
#include "eventtemplates/special/PanelEvent2Package.h"
#include "eventtemplates/special/PopupSpecialEvent2.h"
#include "eventtemplates/special/SpEventServiceDefine.h"
#include "frame/base/FrameTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "net/NetworkController.h"
#include "state/cells/ItemCellTemplates.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

// Each reader sets up a scene, opens a popup or panel for this one address, and then has Deliver
// queue the input as the web service's answer under the same address. FeedPicked chooses the
// reader from the table. Since a frame or a press may destroy the object under test, the readers
// hold it in an engine::Ref and test that after the first delivery.
constexpr const char* kUrl = "http://ev.test/special";

// Without a network controller nothing is queued, but the frame still runs.
void Deliver(int serviceId, const engine::Bytes& body) {
    if (auto* net = NetworkController::GetInstance()) {
        pbdson::PbAction action;
        action.set_actionId(serviceId);
        action.set_data(body);
        net->QueueReceivedAction(std::move(action), NetworkController::ReplyLink::WebService, kUrl);
    }
    engine::Engine::RunFrame(0.02f);
}

engine::SceneObject* Scene() {
    FrameTemplates::RegisterAll();
    FeedbackTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    EventUtils::RegisterTemplate();
    KvEventTemplates::RegisterAll();
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    return canvas;
}

// Works for a P that has kTemplatePath and LoadEventDetail. Scene has to come first, as it
// registers the templates before one is loaded here. The detail is asked for before returning, so
// the caller can deliver the reply at once; a missing template, object or component gives null.
template <class P>
P* Panel() {
    engine::SceneObject* canvas = Scene();
    auto tpl = engine::Resources::LoadTemplate(P::kTemplatePath);
    engine::SceneObject* go = tpl ? engine::Instantiate(tpl, canvas) : nullptr;
    P* panel = go ? go->Get<P>() : nullptr;
    if (panel) panel->LoadEventDetail(kUrl);
    return panel;
}

void List(const engine::Bytes& body) {
    Scene();
    PopupSpecialEvent2* popup = PopupSpecialEvent2::ShowUp(kUrl);
    if (!popup) return;
    engine::Ref<PopupSpecialEvent2> ref(popup);
    Deliver(SpEventServiceDefine::SV_LOAD_EVENT_LIST, body);
    if (!ref) return;
    // This is a copy on purpose: opening a tab may change the popup's own list or destroy the
    // popup, and either would break a loop running over the member itself.
    const auto events = ref->m_ListEventInfo;
    for (const SpEventInfo& info : events) {
        // Tested on every round, because the tab opened in the round before may have closed the
        // popup.
        if (!ref) return;
        ref->OnTabActive(0, info.m_EventId);
    }
    engine::Engine::RunFrame(0.02f);
}

void TwoPackages(const engine::Bytes& body) {
    auto* panel = Panel<PanelEvent2Package>();
    if (!panel) return;
    engine::Ref<PanelEvent2Package> ref(panel);
    Deliver(SpEventServiceDefine::SV_LOAD_EVENT_2_PACKAGE, body);
    if (!ref) return;
    for (auto* box : {ref->m_BoxPackage1.get(), ref->m_BoxPackage2.get()})
        if (box) box->BuyPack();
    // The same bytes are then read again, this time by a panel whose boxes have already been
    // filled and pressed.
    ref->ReloadEventDetail();
    Deliver(SpEventServiceDefine::SV_LOAD_EVENT_2_PACKAGE, body);
}

void PackList(const engine::Bytes& body) {
    auto* panel = Panel<PanelEvent2PackVertical>();
    if (!panel) return;
    engine::Ref<PanelEvent2PackVertical> ref(panel);
    Deliver(SpEventServiceDefine::SV_LOAD_EVENT_2_PACKAGE_VERTICAL, body);
    if (!ref) return;
    // Runs through -1, 0, 1 and 2, so one index lies below any valid one.
    for (int i = -1; i < 3; ++i) ref->BuyPack(i);
    ref->LoadEventDetail(kUrl);
    Deliver(SpEventServiceDefine::SV_LOAD_EVENT_2_PACKAGE_VERTICAL, body);
}

// The position in this table is the reader's number, so reordering it changes what an existing
// input exercises.
const Reader kReaders[] = {&List, &TwoPackages, &PackList};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FeedPicked(kReaders, data, size);
    return 0;
}
