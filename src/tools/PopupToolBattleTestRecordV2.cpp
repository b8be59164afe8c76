/*
 * Groups a flat list of battles into rows of ten, one row per enemy team, and shows the rows in a
 * scrolling grid. ShowUp opens the popup from its template and passes both lists to LoadRecord,
 * which builds the rows with Rows and hands them to the grid. The callback set in Awake then gives
 * a row to a cell, and the cell's button opens the other popup on that row's battles. Rows are
 * shared as pointers to const records, so cells read them without changing them.
 */
#include "tools/PopupToolBattleTestRecordV2.h"

#include <algorithm>
#include <string>

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "tools/DataCacheToServe.h"
#include "tools/PopupToolBattleViewRecord.h"
#include "tools/TestEditorTemplates.h"

using RecordPtr = std::shared_ptr<const ToolBattleTestRecordV2>;

void CellToolBattleRecord::SetData(RecordPtr record) {
    // Stored before the label is touched, so the view button works even on a cell that has no
    // label. A null record leaves the old label text in place.
    m_Record = std::move(record);
    if (m_Text && m_Record)
        m_Text->SetText(std::to_string(m_Record->m_EnemyID) + " - " + m_Record->m_EnemyName);
}

void CellToolBattleRecord::ButtonViewReplayClick() {
    // The parameter is taken by value, so the opened popup gets its own list of pointers to the
    // same battles.
    if (m_Record) PopupToolBattleViewRecord::ShowUp(m_Record->lstBattleData);
}

PopupToolBattleTestRecordV2* PopupToolBattleTestRecordV2::ShowUp(BattleList lstBattle,
                                                                 TeamList lstTeamEnemy) {
    auto* popup = ShowPopup<PopupToolBattleTestRecordV2>(kTemplatePath);
    if (popup) popup->LoadRecord(lstBattle, lstTeamEnemy);
    return popup;
}

void PopupToolBattleTestRecordV2::Awake() {
    BasePopup::Awake();
    if (!m_PoolGroup) return;
    // The item is read back as the same pointer type that LoadRecord puts in. If that gives null,
    // or the object has no cell component, the item is skipped.
    m_PoolGroup->howToUseCellData([](engine::SceneObject* go, const PoolItem& data) {
        const RecordPtr* record = data.As<RecordPtr>();
        if (auto* cell = go ? go->Get<CellToolBattleRecord>() : nullptr; cell && record)
            cell->SetData(*record);
    });
}

std::vector<RecordPtr> PopupToolBattleTestRecordV2::Rows(const BattleList& lstBattleData,
                                                         const TeamList& lstTeamEnemy) {
    std::vector<RecordPtr> rows;
    // Whole division drops an incomplete last group: 25 battles with three teams give two rows,
    // and battles 20 to 24 are not shown. With 30 battles and two teams the loop also stops at two
    // rows.
    const size_t full = lstBattleData.size() / kBattlesPerTeam;
    for (size_t r = 0; r < full && r < lstTeamEnemy.size(); ++r) {
        auto record = std::make_shared<ToolBattleTestRecordV2>();
        // A null team still gets its row, with id 0 and an empty name, so later teams stay lined
        // up with their own battles.
        if (const auto& team = lstTeamEnemy[r]) {
            record->m_EnemyID = team->m_TeamId;
            record->m_EnemyName = team->m_TeamName;
        }
        // Row 2 takes battles 20 to 29. The bound on r keeps the end of this range inside the
        // list.
        auto first = lstBattleData.begin() + static_cast<std::ptrdiff_t>(r * kBattlesPerTeam);
        record->lstBattleData.assign(first, first + kBattlesPerTeam);
        rows.push_back(std::move(record));
    }
    return rows;
}

void PopupToolBattleTestRecordV2::LoadRecord(const BattleList& lstBattleData, const TeamList& lstTeamEnemy) {
    const auto rows = Rows(lstBattleData, lstTeamEnemy);
    if (m_PoolGroup) m_PoolGroup->setAdapter(std::vector<PoolItem>(rows.begin(), rows.end()), true);
}

void PopupToolBattleTestRecordV2::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void CellToolBattleRecord::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {760, 80});
        b.Add<engine::Image>().Add<CellToolBattleRecord>();
        TextChild(b, "TextEnemy", {-120, 0}, {480, 60}, 26);
        ButtonChild(b, "ButtonViewReplay", {300, 0}, {140, 60}, "TextView");
        b.Ref(&CellToolBattleRecord::m_Text, "TextEnemy");
        FrameTemplates::BindClick(b, "ButtonViewReplay", &CellToolBattleRecord::ButtonViewReplayClick);
        TestEditorTemplates::FixedCaption(b, "ButtonViewReplay", "Replay");
    });
}

void PopupToolBattleTestRecordV2::RegisterTemplate() {
    using namespace DialogTemplates;
    // The grid setup below loads the cell template by its path, so the cell has to be registered
    // by then.
    CellToolBattleRecord::RegisterTemplate();
    RegisterDialog<PopupToolBattleTestRecordV2>(
        kTemplatePath, {820, 560},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupToolBattleTestRecordV2::m_PoolGroup, "Content/ListRecord");
            FrameTemplates::BindClick(b, "Content/ButtonClose",
                                      &PopupToolBattleTestRecordV2::ButtonCloseClick);
            TestEditorTemplates::FixedCaption(b, "Content/ButtonClose", "X", 28);
        },
        [](engine::TreeBuilder& c) {
            ButtonChild(c, "ButtonClose", {380, 250}, {56, 56});
            RevealTemplates::BuildScrollView(
                c, "Content/ListRecord", {0, -20}, {780, 480}, RevealTemplates::ScrollAxis::Vertical,
                [](engine::TreeBuilder& content) {
                    content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                },
                [](engine::TreeBuilder& list) {
                    list.Add<GridPoolGroup>([](GridPoolGroup& g) {
                        // Equal to the cell template's own Rect. With the spacing, five rows take
                        // 432 of the 480 high view, and a sixth makes the list scroll.
                        g.m_CellSize = {760, 80};
                        g.m_Spacing = {0, 8};
                        g.m_CellPrefabs = {
                            engine::Resources::LoadTemplate(CellToolBattleRecord::kTemplatePath)};
                    });
                    list.Ref(&GridPoolGroup::m_ScrollRect, "Content/ListRecord");
                });
        });
}
