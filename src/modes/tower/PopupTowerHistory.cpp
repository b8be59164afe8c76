/*
 * Shows tower clear logs in a pooled vertical list. Awake gives the pool its fill callback, and
 * ShowUp opens the popup and passes the logs to LoadData, which wraps each one in a PoolItem. When
 * the pool fills a row, the callback turns the item back into a log and hands it to the row's
 * cell. RegisterTemplate builds the widget tree and links the pool and the pattern cell by their
 * paths.
 */
#include "modes/tower/PopupTowerHistory.h"

#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "modes/tower/CellTowerHistory.h"

namespace {

constexpr engine::Vec2 kCellSize{640, 100};

// Sets how a row is filled. An object without a CellTowerHistory, or an item that holds some other
// type, is passed over and its cell is not touched.
void Bind(VerticalPoolGroup* pool) {
    if (!pool) return;
    pool->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
        auto* cell = go ? go->Get<CellTowerHistory>() : nullptr;
        const auto* log = item.As<TowerHistoryLog>();
        if (cell && log) cell->SetData(*log);
    });
}

}  // namespace

PopupTowerHistory* PopupTowerHistory::ShowUp(const std::vector<TowerHistoryLog>& lstLog) {
    auto* popup = ShowPopup<PopupTowerHistory>(kTemplatePath);
    if (popup) popup->LoadData(lstLog);
    return popup;
}

void PopupTowerHistory::Awake() {
    BasePopup::Awake();
    Bind(m_PoolGroup.get());
}

void PopupTowerHistory::Start() {
    BasePopup::Start();
    // The cell built under Content is not one of the list's rows, so it is hidden to keep it from
    // showing on top of them.
    if (m_CellTemplate) m_CellTemplate->sceneObject()->SetActive(false);
}

void PopupTowerHistory::LoadData(const std::vector<TowerHistoryLog>& lstLog) {
    if (m_PoolGroup) m_PoolGroup->setAdapter(std::vector<PoolItem>(lstLog.begin(), lstLog.end()), true);
}

void PopupTowerHistory::ButtonCloseClick() { ClosePopup(); }

void PopupTowerHistory::RegisterTemplate() {
    using namespace DialogTemplates;
    // The list makes its rows from the cell's own template path, so that template is registered
    // together with the popup.
    CellTowerHistory::RegisterTemplate();
    RegisterDialog<PopupTowerHistory>(
        kTemplatePath, {720, 560},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupTowerHistory::m_PoolGroup, "Content/ListLog")
                .Ref(&PopupTowerHistory::m_CellTemplate, "Content/CellTowerHistory");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupTowerHistory::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 240}, {500, 44}, 30);
            c.Child("CellTowerHistory", [](engine::TreeBuilder& own) {
                Centred(own, {0, 180}, kCellSize);
                CellTowerHistory::Build(own, "Content/CellTowerHistory/");
            });
            // With its centre at -30 and a height of 440, the list runs from 190 down to -250: a
            // little over four rows of 100, before any spacing.
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListLog", {0, -30}, {kCellSize.x, 440},
                                                  kCellSize, CellTowerHistory::kTemplatePath);
            ButtonChild(c, "ButtonClose", {330, 250}, {56, 56});
        });
}
