// What the event service sends the campaign-pass (template 17) and growth-fund (114) panels: a pass
// detail read, built and refreshed in place with the same reply, every lock tapped; a fund list and a
// fund detail shown twice (rows reused), each tier's and tab's press. The first byte picks the reader,
// the rest is its input, each panel made from its built-in template.
#include <string>

#include "FuzzSupport.h"
#include "engine/Canvas.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "eventtemplates/KvBannerEvent.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/pass/KvBannerGrowthFund.h"
#include "eventtemplates/pass/KvCellDauDanhTrangReward.h"
#include "eventtemplates/pass/KvCellGrowthFundEventV2.h"
#include "eventtemplates/pass/KvDauDanhTrangEvent.h"
#include "eventtemplates/pass/KvDauDanhTrangItem.h"
#include "eventtemplates/pass/KvGrowthFundEventV2.h"
#include "frame/settings/FeedbackTemplates.h"
#include "state/cells/ItemCellTemplates.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

template <class T>
T* Make(const char* path) {
    FeedbackTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    KvBannerEvent::RegisterTemplate();
    KvEventTemplates::RegisterPassPanels();
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    auto tpl = engine::Resources::LoadTemplate(path);
    engine::SceneObject* go = tpl ? engine::Instantiate(tpl, canvas) : nullptr;
    return go ? go->Get<T>() : nullptr;
}

void PassDetail(const engine::Bytes& body) {
    auto* panel = Make<KvDauDanhTrangEvent>(KvDauDanhTrangEvent::kTemplatePath);
    if (!panel) return;
    const KvDauDanhTrangEventData data =
        KvDauDanhTrangEvent::ParseEventDetail(std::string(body.begin(), body.end()));
    panel->SetDataEvent(data);
    engine::Engine::RunFrame(0.02f);
    panel->UpdateDataEvent(data);
    for (const auto& row : panel->_listGoCellItem)
        if (row)
            for (auto* item : row->FindAllInChildren<KvDauDanhTrangItem>(true)) item->OnLockClick();
    engine::Engine::RunFrame(0.02f);
}

void FundReplies(const engine::Bytes& body, bool asList) {
    auto* panel = Make<KvGrowthFundEventV2>(KvGrowthFundEventV2::kTemplatePath);
    if (!panel) return;
    const std::string text(body.begin(), body.end());
    if (asList) {
        panel->ParseEventDetail(text);
        panel->_listSubEventInfo.resize(panel->_listSubEventInfo.size() % 3);
    } else {
        panel->_listSubEventInfo.resize(2);
    }
    panel->ParseSubEventDetail(text);
    engine::Engine::RunFrame(0.02f);
    panel->ParseSubEventDetail(text);
    for (const auto& row : panel->_listCellReward)
        if (row)
            if (auto* cell = row->Get<KvCellGrowthFundEventV2>()) cell->ButtonActionClick();
    if (panel->_banner) panel->_banner->TabSelect(KvBannerGrowthFund::TAB_2);
    panel->OnTabSelect(7);
    engine::Engine::RunFrame(0.02f);
}

void FundList(const engine::Bytes& body) { FundReplies(body, true); }
void FundDetail(const engine::Bytes& body) { FundReplies(body, false); }

const Reader kReaders[] = {&PassDetail, &FundList, &FundDetail};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FeedPicked(kReaders, data, size);
    return 0;
}
