// What the event service sends the fund, boss and gift-code panels, and the equipment-set picker: a
// fund tab's status (615) and a fund claim (6012) on the tabbed fund, a hit (8005), claim (8002) or
// reload (8004) on the boss panel, a redemption answer (2000) on the gift-code panel, and the picker
// over numbers read from the input (an index, then the row's targets) with a pick and a confirm. The
// first byte picks the reader, the rest is its input, each panel made from its built-in template.
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "engine/Canvas.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "events/GameEventData.h"
#include "events/LibEvent.h"
#include "events/panels/EventPanelTemplates.h"
#include "events/panels/PanelFightBossEvent.h"
#include "events/panels/PanelGiftCode.h"
#include "events/panels/PanelQuyTruongThanhV2.h"
#include "events/panels/PopupSelectMaterial.h"
#include "frame/settings/FeedbackTemplates.h"
#include "state/cells/ItemCellTemplates.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

template <class T>
T* Make(const char* path) {
    FeedbackTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    EventPanelTemplates::RegisterAll();
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    auto tpl = engine::Resources::LoadTemplate(path);
    engine::SceneObject* go = tpl ? engine::Instantiate(tpl, canvas) : nullptr;
    return go ? go->Get<T>() : nullptr;
}

void FundStatus(const engine::Bytes& body) {
    auto* panel = Make<PanelQuyTruongThanhV2>(PanelQuyTruongThanhV2::kTemplatePath);
    if (!panel) return;
    panel->LoadEventData(std::make_shared<DataQuyTruongThanhV2>(), true);
    panel->ShowStatus(std::string(body.begin(), body.end()));
    engine::Engine::RunFrame(0.02f);
    panel->BuyPack();
}

void FundClaim(const engine::Bytes& body) {
    LibEvent::ParseDataBuyItem(std::string(body.begin(), body.end()), nullptr, 0);
}

template <int Id>
void Boss(const engine::Bytes& body) {
    auto* panel = Make<PanelFightBossEvent>(PanelFightBossEvent::kTemplatePath);
    if (!panel) return;
    auto e = std::make_shared<GameFightBossEvent>();
    e->m_TotalHp = 1000;
    e->m_LostHp = 250;
    panel->LoadEventData("https://ev.test/detail/1", e);
    panel->TakeReply(Id, &body);
    engine::Engine::RunFrame(0.6f);
}

void GiftCode(const engine::Bytes& body) {
    auto* panel = Make<PanelGiftCode>(PanelGiftCode::kTemplatePath);
    if (panel) panel->TakeReply(&body);
    (void)PanelGiftCode::CleanCode(std::string(body.begin(), body.end()));
}

void SetPicker(const engine::Bytes& body) {
    std::vector<int64_t> numbers;
    for (size_t i = 0; i + 2 <= body.size(); i += 2)
        numbers.push_back(static_cast<int8_t>(body[i]) * 256 + body[i + 1]);
    const int current = numbers.empty() ? -1 : static_cast<int>(numbers.front() % 8);
    Make<PopupSelectMaterial>(PopupSelectMaterial::kTemplatePath);
    PopupSelectMaterial* picker = PopupSelectMaterial::ShowUpSetItem(numbers, current);
    if (!picker) return;
    picker->m_ItemSelectedCb = [](const std::vector<int64_t>&) {};
    picker->SelectSet(body.empty() ? 0 : body.back() % 5 - 1);
    engine::Engine::RunFrame(0.02f);
    picker->SelectClick();
}

constexpr Reader kReaders[] = {&FundStatus, &FundClaim, &Boss<8005>, &Boss<8002>,
                               &Boss<8004>, &GiftCode,  &SetPicker};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FeedPicked(kReaders, data, size);
    return 0;
}
