// What the event service sends the event host's exchange panels: an item (template 4), gem (104) or
// equipment (11) exchange detail, read, shown, refreshed in place with the same reply and clicked
// through (every offer, every output slot's set choice), and an exchange reply shown as a reward. The
// first byte picks the reader, the rest is its input, each panel made from its built-in template.
#include <string>
#include <type_traits>

#include "FuzzSupport.h"
#include "engine/Canvas.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/exchange/CellEquipmentSetSelect.h"
#include "eventtemplates/exchange/KvCellEquipmentExchange.h"
#include "eventtemplates/exchange/KvCellGemExchange.h"
#include "eventtemplates/exchange/KvCellItemExchange.h"
#include "eventtemplates/exchange/KvEquipmentExchangeEvent.h"
#include "eventtemplates/exchange/KvEquipmentSlot.h"
#include "eventtemplates/exchange/KvGemExchangeEvent.h"
#include "eventtemplates/exchange/KvItemExchangeEvent.h"
#include "eventtemplates/exchange/PopupSelectEquipmentSet.h"
#include "frame/settings/FeedbackTemplates.h"
#include "state/cells/ItemCellTemplates.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

template <class T>
T* Make(const char* path) {
    FeedbackTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    KvEventTemplates::RegisterExchangePanels();
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    auto tpl = engine::Resources::LoadTemplate(path);
    engine::SceneObject* go = tpl ? engine::Instantiate(tpl, canvas) : nullptr;
    return go ? go->Get<T>() : nullptr;
}

// Shown, refreshed with the same reply, then each offer's own click.
template <class Panel>
void Detail(const engine::Bytes& body) {
    auto* panel = Make<Panel>(Panel::kTemplatePath);
    if (!panel) return;
    const std::string text(body.begin(), body.end());
    auto data = Panel::ParseEventDetail(text);
    if (!data) return;
    panel->SetDataEvent(*data);
    engine::Engine::RunFrame(0.02f);
    panel->UpdateDataEvent(*data);
    for (const auto& cell : panel->_listGoCellItem) {
        if (!cell) continue;
        if constexpr (std::is_same_v<Panel, KvEquipmentExchangeEvent>) {
            for (const auto& slot : cell->m_ListSlotOutput) {
                if (slot) slot->OnSlotClick();
                for (auto* popup : engine::SceneObject::FindAll<PopupSelectEquipmentSet>()) {
                    for (const auto& row : popup->_lstGoCell)
                        if (row) row->OnClick();
                    popup->ButtonSelectClick();
                }
            }
            cell->OnActionClick();
        } else {
            cell->ButtonActionClick();
        }
    }
    engine::Engine::RunFrame(0.02f);
}

void ExchangeReply(const engine::Bytes& body) {
    auto* panel = Make<KvItemExchangeEvent>(KvItemExchangeEvent::kTemplatePath);
    if (!panel) return;
    panel->UpdateAndShowEventReward(std::string(body.begin(), body.end()));
    engine::Engine::RunFrame(0.02f);
}

const Reader kReaders[] = {&Detail<KvItemExchangeEvent>, &Detail<KvGemExchangeEvent>,
                           &Detail<KvEquipmentExchangeEvent>, &ExchangeReply};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FeedPicked(kReaders, data, size);
    return 0;
}
