// What the event service sends the feast and spin-wheel panels of the special-event popup: a feast
// detail (shown, every row pressed, shown again in place), a feast exchange reply, a wheel detail
// (shown twice), a spin reply over a shown wheel (the routine run to its end) and a turn-purchase
// reply. The first byte picks the reader, the rest is its input, each panel made from its built-in
// template.
#include <string>

#include "FuzzSupport.h"
#include "engine/Canvas.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "events/LibEvent.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/special/feast/PanelEventFeast.h"
#include "eventtemplates/special/feast/PanelEventMiniGame.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "state/cells/ItemCellTemplates.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

const char* const kWheel =
    R"({"wheel":{"spinUrl":"s","costPerSpin":"[3,1,601,1]","items":[{"exchangeUrl":"b","cost":"[2,20]","max":20}],)"
    R"("prizes":[{"reward":"[1,1,1,2,1,3,1,4,1,5,1,6,1,7,1,8,1,9,1,10,1,11,1,12]"}]}})";

template <class T>
T* Make(const char* path) {
    FeedbackTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    RevealTemplates::RegisterAll();
    PopupBuyItem::RegisterTemplate();
    KvEventTemplates::RegisterFeastPanels();
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    auto tpl = engine::Resources::LoadTemplate(path);
    engine::SceneObject* go = tpl ? engine::Instantiate(tpl, canvas) : nullptr;
    return go ? go->Get<T>() : nullptr;
}

std::string Text(const engine::Bytes& body) { return std::string(body.begin(), body.end()); }

void FeastDetail(const engine::Bytes& body) {
    auto* panel = Make<PanelEventFeast>(PanelEventFeast::kTemplatePath);
    if (!panel) return;
    auto detail = PanelEventFeast::ParseDetail(Text(body));
    if (!detail) return;
    panel->ShowDetail(*detail);
    engine::Engine::RunFrame(0.02f);
    for (const DefineDataType2& row : std::vector<DefineDataType2>(panel->listItem)) panel->OnTabItemClick(row.m_Id, row.m_quantity);
    panel->ShowDetail(*detail);
    engine::Engine::RunFrame(0.02f);
}

void FeastExchangeReply(const engine::Bytes& body) {
    if (!Make<PanelEventFeast>(PanelEventFeast::kTemplatePath)) return;
    LibEvent::ParseDataBuyItem(Text(body), nullptr, 0);
    engine::Engine::RunFrame(0.02f);
}

void WheelDetail(const engine::Bytes& body) {
    auto* panel = Make<PanelEventMiniGame>(PanelEventMiniGame::kTemplatePath);
    if (!panel) return;
    auto data = panel->ParseData(Text(body));
    if (!data) return;
    panel->SetData(*data);
    engine::Engine::RunFrame(0.02f);
    panel->SetData(*data);
    panel->BuyClick();
    engine::Engine::RunFrame(0.02f);
}

void SpinReply(const engine::Bytes& body) {
    auto* panel = Make<PanelEventMiniGame>(PanelEventMiniGame::kTemplatePath);
    if (!panel) return;
    if (auto data = panel->ParseData(kWheel)) panel->SetData(*data);
    panel->isClickPlay = false;
    panel->OnSpinReply(Text(body));
    // Long enough for a spin to land and show its reward.
    for (int i = 0; i < 400 && !panel->isClickPlay; ++i) engine::Engine::RunFrame(0.02f);
}

void BuyReply(const engine::Bytes& body) {
    auto* panel = Make<PanelEventMiniGame>(PanelEventMiniGame::kTemplatePath);
    if (!panel) return;
    panel->OnBuyReply(Text(body));
    engine::Engine::RunFrame(0.02f);
}

const Reader kReaders[] = {&FeastDetail, &FeastExchangeReply, &WheelDetail, &SpinReply, &BuyReply};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FeedPicked(kReaders, data, size);
    return 0;
}
