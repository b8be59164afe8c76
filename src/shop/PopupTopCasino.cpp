/*
 * Shows a ranking that is filled anew from the server whenever one of its two tabs is chosen.
 * Start wires the tab bar and the row binder, then asks for the first list. The reply arrives
 * later in ProcessKEvent, which parses it and hands the rows to ShowRows. RegisterTemplate
 * describes the node tree and fills the references the other methods use, so it has to run before
 * ShowUp asks for that path.
 */
#include "shop/PopupTopCasino.h"

#include <utility>

#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "shop/CellTopCasino.h"
#include "state/context/GameContext.h"

namespace {
constexpr engine::Vec2 kContentSize{760, 600};
constexpr engine::Vec2 kCellSize{680, 104};
}  // namespace

PopupTopCasino* PopupTopCasino::ShowUp() { return ShowPopup<PopupTopCasino>(kTemplatePath); }

void PopupTopCasino::Start() {
    BasePopup::Start();
    // Rows come from CellTopCasino's own template, so this node is hidden to keep it from showing
    // as a stray cell.
    if (m_CellTemplate) m_CellTemplate->SetActive(false);
    if (m_TabManager) {
        // The tab manager stores this callback and may outlive the popup, so it checks a Ref
        // instead of holding a bare this.
        m_TabManager->m_TabClickCb = [self = engine::Ref<PopupTopCasino>(this)](int tab) {
            if (self) self->OnTabActive(tab);
        };
        m_TabManager->SetTabActive(TAB_TOP);
    }
    // The binder is set before the request below, so it is in place when a reply brings the first
    // rows to setAdapter.
    if (m_PoolGroup)
        m_PoolGroup->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go->Get<CellTopCasino>();
            const auto* row = item.As<TopCasino>();
            if (cell && row) cell->SetData(*row);
        });
    OnTabActive(TAB_TOP);
}

void PopupTopCasino::OnTabActive(int tabId) {
    _currentTabOpen = tabId;
    // Another id is remembered as the open tab but sends nothing, because the tab id itself is the
    // request's argument.
    if (tabId != TAB_TODAY && tabId != TAB_TOP) return;
    if (auto sender = GameContext::GetIntance().dataSender) sender->CasinoRecord(tabId);
}

void PopupTopCasino::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::CASINO_RECORD) return;
    auto list = NetworkController::ParsePb<pbdson::PbListUser>(data);
    // A reply that does not parse leaves the present rows, whereas a valid empty one goes on to
    // ShowRows and brings up the no-data box.
    if (!list) return;
    ShowRows(TopCasino::FromList(*list));
}

void PopupTopCasino::ShowRows(std::vector<TopCasino> rows) {
    lstTopCasino = std::move(rows);
    if (m_BoxTextNullData) m_BoxTextNullData->SetActive(lstTopCasino.empty());
    if (!m_PoolGroup) return;
    std::vector<PoolItem> items;
    items.reserve(lstTopCasino.size());
    for (const TopCasino& row : lstTopCasino) items.emplace_back(row);
    // An empty vector is handed over too, so the former tab's rows are replaced even when the new
    // list has none.
    m_PoolGroup->setAdapter(items, true);
}

void PopupTopCasino::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupTopCasino::RegisterTemplate() {
    using namespace DialogTemplates;
    CellTopCasino::RegisterTemplate();
    RegisterDialog<PopupTopCasino>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupTopCasino::m_PoolGroup, "Content/ListTop")
                .Ref(&PopupTopCasino::m_CellTemplate, "Content/CellTemplate")
                .Ref(&PopupTopCasino::m_TabManager, "Content/TabBar")
                .Ref(&PopupTopCasino::m_BoxTextNullData, "Content/BoxTextNullData");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupTopCasino::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TabTemplates::TabBarChild(c, "Content/TabBar", {0, 250}, {400, 60}, {180, 56},
                                      {{"TabToday", TAB_TODAY, -95, "LBL_CASINO_TOP_TODAY"},
                                       {"TabTop", TAB_TOP, 95, "LBL_CASINO_TOP_ALL"}});
            c.Child("CellTemplate", [](engine::TreeBuilder& t) { Centred(t, {0, 0}, kCellSize); });
            c.Child("BoxTextNullData", [](engine::TreeBuilder& box) {
                Centred(box, {0, 0}, {400, 60});
                TextChild(box, "Text", {0, 0}, {400, 60}, 24);
            });
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListTop", {0, -40}, {kCellSize.x, 460},
                                                  kCellSize, CellTopCasino::kTemplatePath);
            ButtonChild(c, "ButtonClose", {350, 270}, {56, 56});
        });
}
