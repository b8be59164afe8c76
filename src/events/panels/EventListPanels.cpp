// The fills of the three reward-list panels; they differ in their rows and header form only.
#include "engine/LayoutElement.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "events/BoxGameEventInfo.h"
#include "events/GameEventData.h"
#include "events/cells/EventCells.h"
#include "events/panels/Panel7DaysLoginEvent.h"
#include "events/panels/PanelAccumulatedEvent.h"
#include "events/panels/PanelDiscountItemEvent.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"

namespace {

// Installs the cell callback once: it fills a row of type Cell with its record and routes the row's
// claim to the panel.
template <class Cell, class Row, class Panel>
void InstallRows(Panel& panel, int eventId) {
    // The flag is set only once a pool group exists, so a call made too early leaves the install
    // to a later fill. The callback keeps the eventId of the fill that installed it.
    if (panel.m_InitPool || !panel.m_PoolGroup) return;
    panel.m_InitPool = true;
    engine::Ref<Panel> self(&panel);
    panel.m_PoolGroup->howToUseCellData([self, eventId](engine::SceneObject* go, const PoolItem& item) {
        auto* cell = go ? go->Get<Cell>() : nullptr;
        const Row* row = item.As<Row>();
        // A cell object without the expected component, or an item holding another row type, is
        // left untouched.
        if (!cell || !row) return;
        go->SetActive(true);
        cell->ShowData(eventId, *row);
        // Assigned on each fill, which replaces the callback of a recycled cell. The panel is
        // tested again at the click, since it may be gone by then.
        cell->cellCB = [self](const std::string& url) {
            if (self) self->CellActionClick(url);
        };
    });
}

// Wraps each record in a PoolItem, which no longer shows its type. The cell callback gets it back
// with As<Row>, so Row must be the same type here and in InstallRows.
template <class Row>
std::vector<PoolItem> Items(const std::vector<Row>& rows) {
    return std::vector<PoolItem>(rows.begin(), rows.end());
}

// The login and discount lists: the header's main fill (vertical as given), then the rows.
template <class Cell, class Row, class Panel, class Detail>
void LoadRewardList(Panel& panel, const Detail& e, const std::vector<Row>& rows, bool vertical,
                    bool isFresh) {
    if (panel.m_BoxEventInfo) {
        panel.m_BoxEventInfo->SetShowGoFeat(false);
        panel.m_BoxEventInfo->SetInfo(e.m_EventTitle, e.m_TimeLeft.time, e.m_DescTimeLeft, e.m_FeatDesc,
                                      e.m_PathImageFeat, e.m_Desc, vertical);
        panel.m_BoxEventInfo->SetBackground(e.m_PathImageBgr);
    }
    // Goes before setAdapter, so the cell callback is in place when the rows arrive.
    InstallRows<Cell, Row>(panel, e.m_EventId);
    // The flag is passed on inverted: a refresh gives false, a first load gives true.
    if (panel.m_PoolGroup) panel.m_PoolGroup->setAdapter(Items(rows), !isFresh);
}

}  // namespace

void Panel7DaysLoginEvent::LoadEventData(std::shared_ptr<Game7DaysLoginEvent> gameEvent, bool isFresh) {
    if (!gameEvent) return;
    // Stored before use: the rows and header texts passed below are references into this object,
    // and the member keeps it alive.
    m_GameEvent = std::move(gameEvent);
    LoadRewardList<Cell7DaysLoginReward>(*this, *m_GameEvent, m_GameEvent->m_LstRewardData, false, isFresh);
}

void PanelDiscountItemEvent::LoadEventData(std::shared_ptr<GameDiscountItemEvent> gameEvent, bool isFresh) {
    if (!gameEvent) return;
    m_GameEvent = std::move(gameEvent);
    // The sub-event flag serves as the header's vertical form here, where the login list passes a
    // fixed false.
    LoadRewardList<CellDiscountItemEvent>(*this, *m_GameEvent, m_GameEvent->m_LstRewardData,
                                          m_GameEvent->isSub, isFresh);
}

int PanelAccumulatedEvent::RowTemplateOf(int typeAccumulate) {
    // The result is an index into the pool's cell prefabs. Everything except the first two types
    // gives 2, so an unknown type gets the third row template.
    return typeAccumulate == TYPE_ACCUMULATED_1 ? 0 : typeAccumulate == TYPE_ACCUMULATED_2 ? 1 : 2;
}

void PanelAccumulatedEvent::LoadEventData(std::shared_ptr<GameAccumulatedEvent> gameEvent, int typeAccumulate,
                                          bool isPopup) {
    if (!gameEvent) return;
    m_GameEvent = std::move(gameEvent);
    // Must be set before setAdapter below: the prefab callback reads this member each time it is
    // asked, not a value captured at install.
    m_TypeAccumulate = typeAccumulate;
    const GameAccumulatedEvent& e = *m_GameEvent;
    if (isPopup && m_BgrPopup) m_BgrPopup->SetActive(true);
    if (e.isSub && m_PoolGroup)
        if (auto* layout = m_PoolGroup->sceneObject()->Get<engine::LayoutElement>())
            layout->SetPreferredHeight(kSubListHeight);
    if (m_BoxEventInfo) {
        m_BoxEventInfo->SetShowGoFeat(false);
        m_BoxEventInfo->SetInfo(e.m_Info, e.isSub);
        m_BoxEventInfo->SetBackground(e.m_PathImageBgr);
    }
    // Must stay ahead of InstallRows, which sets m_InitPool; placed after it, this block would be
    // skipped and the list would get neither its prefab choice nor its cell size.
    if (!m_InitPool && m_PoolGroup) {
        engine::Ref<PanelAccumulatedEvent> self(this);
        m_PoolGroup->howToUseCellPrefab([self](int) -> std::shared_ptr<const engine::Template> {
            if (!self || !self->m_PoolGroup) return nullptr;
            const auto& prefabs = self->m_PoolGroup->m_CellPrefabs;
            const size_t index = static_cast<size_t>(RowTemplateOf(self->m_TypeAccumulate));
            // The third type gives index 2 and so needs three prefabs in the pool; with fewer, the
            // callback returns null instead of reading past the end.
            return index < prefabs.size() ? prefabs[index] : nullptr;
        });
        m_PoolGroup->cellSizeCallback = [](int) { return engine::Vec2{kRowWidth, kRowHeight}; };
    }
    InstallRows<CellRewardAccumulatedEvent, AccumulatedReward>(*this, e.m_EventId);
    // Passes true on every load, as this panel takes no refresh flag.
    if (m_PoolGroup) m_PoolGroup->setAdapter(Items(e.m_LstRewardData), true);
}

// Destroys the whole scene object instead of hiding it, so showing the panel again takes a new
// instance.
void PanelAccumulatedEvent::CloseClick() { engine::Destroy(sceneObject()); }
