/*
 * Splits the cached teams into groups, shows one group at a time as buttons, and starts or reviews
 * battles for the group on show. InitDataCached fills the groups and OnTabActive rebuilds the
 * buttons of the chosen one, so both new data and a tab change end in the same redraw. Outside
 * code supplies the behaviour: AddAction gives the import action for team buttons, and
 * m_ListTeamCachedInforToBattle receives the teams for battle-all. The tab id doubles as the index
 * of the group, its box and its record list, so these must keep the same order.
 */
#include "tools/PanelPickTeamToBattle.h"

#include <string>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "state/context/StaticData.h"
#include "tools/DataCacheToServe.h"
#include "tools/PopupImportTopSeason.h"
#include "tools/PopupToolBattleTestRecordV2.h"
#include "tools/TestEditorTemplates.h"

namespace {

// Name under which the caller must register the action that team buttons run. Other names are
// stored in m_Actions but not attached to the buttons.
constexpr const char* kImportAction = "import";

// The battle records of each group's last battle-all run.
std::vector<std::shared_ptr<ListBattleData>>* GroupRecords(int group) {
    // The position in this array is the group index, so group 2 reads lstBattleDataToolGroup3. An
    // index outside the array gives null.
    std::vector<std::shared_ptr<ListBattleData>>* records[] = {
        &StaticData::lstBattleDataToolGroup1, &StaticData::lstBattleDataToolGroup2,
        &StaticData::lstBattleDataToolGroup3, &StaticData::lstBattleDataToolGroup4,
        &StaticData::lstBattleDataToolGroup5};
    return group >= 0 && group < static_cast<int>(std::size(records)) ? records[group] : nullptr;
}

}  // namespace

// Keeps the team for OnClick to hand over. A null team leaves both captions as they were.
void ButtonTeamCached::Init(std::shared_ptr<TeamCachedInfor> team) {
    m_Team = std::move(team);
    if (!m_Team) return;
    if (m_TextId) m_TextId->SetText("ID: " + std::to_string(m_Team->m_TeamId));
    if (m_TextName) m_TextName->SetText(m_Team->m_TeamName);
}

void ButtonTeamCached::OnClick() {
    if (callback) callback(m_Team);
}

void PanelPickTeamToBattle::OnEnable() {
    // The setup runs once. Later activations keep the tab and the buttons as they were when the
    // panel was hidden.
    if (m_Listening || !m_TabManager) return;
    m_Listening = true;
    m_TabManager->m_Listener = this;
    // _currentTabId is -1 until a tab has been reported, and then the first group opens.
    const int group = _currentTabId >= 0 ? _currentTabId : TAB_GROUP_1;
    m_TabManager->SetTabActive(group);
    // Called directly as well, so the box is filled without depending on whether SetTabActive
    // notifies the listener.
    OnTabActive(m_TabManager->m_TabId, group);
}

// The first action under a name stays; a repeated name is logged and dropped. Buttons copy the
// import action when they are built, so one added later reaches them at the next OnTabActive.
void PanelPickTeamToBattle::AddAction(const std::string& nameAction, TeamAction action) {
    if (m_Actions.count(nameAction)) {
        engine::Debug::LogError("========= Action: " + nameAction);
        return;
    }
    m_Actions.emplace(nameAction, std::move(action));
}

void PanelPickTeamToBattle::InitDataCached(std::shared_ptr<DataCacheToServe> data) {
    m_DataCached = std::move(data);
    // Emptied before the null check, so that missing data also removes the teams of the previous
    // cache.
    for (auto& group : m_GroupCachedTeamInfo) group.clear();
    if (!m_DataCached) {
        Toast::ShowToast(kToastNoTeam);
    } else {
        const TeamList& teams = *m_DataCached->m_ListTeamCached;
        for (size_t i = 0; i < teams.size() && i < static_cast<size_t>(kGroups * kTeamsPerGroup); ++i)
            m_GroupCachedTeamInfo[i / kTeamsPerGroup].push_back(teams[i]);
    }
    // Redraws the current tab with the new teams. Before the first activation the id is still -1,
    // which hides all boxes and builds nothing; OnEnable then opens the first group.
    OnTabActive(m_TabManager ? m_TabManager->m_TabId : 0, _currentTabId);
}

// Shows the box whose index equals tabID. An id without a box, such as -1, hides them all.
void PanelPickTeamToBattle::SetBoxActive(int tabID) {
    for (int i = 0; i < static_cast<int>(m_GoGroups.size()); ++i)
        if (m_GoGroups[i]) m_GoGroups[i]->SetActive(i == tabID);
}

void PanelPickTeamToBattle::OnTabActive(int, int buttonId) {
    _currentTabId = buttonId;
    SetBoxActive(buttonId);
    if (!ValidGroup(buttonId) || buttonId >= static_cast<int>(m_GoGroups.size()) || !m_GoGroups[buttonId])
        return;
    engine::SceneObject* box = m_GoGroups[buttonId].get();
    // Goes backwards because each removal shortens the child list. Removal is immediate, so the
    // old buttons do not share the grid with the new ones.
    for (int i = box->childCount() - 1; i >= 0; --i) engine::DestroyImmediate(box->GetChild(i));
    if (!m_Button) return;
    auto import = m_Actions.find(kImportAction);
    for (const auto& team : m_GroupCachedTeamInfo[buttonId]) {
        engine::SceneObject* go = engine::Instantiate(m_Button, box);
        auto* button = go ? go->Get<ButtonTeamCached>() : nullptr;
        if (!button) continue;
        button->Init(team);
        // Without an import action the button still shows its team, and OnClick finds no callback
        // to run.
        if (import != m_Actions.end()) button->callback = import->second;
    }
}

void PanelPickTeamToBattle::OnClickBattleAll() {
    engine::Debug::LogError("=================== Group ID: " + std::to_string(_currentTabId));
    if (!ValidGroup(_currentTabId)) return;
    // The group and its teams are stored in StaticData before the callback runs, so the battle
    // code it starts can already read them.
    StaticData::m_CurrentTabLogBattleAllTest = _currentTabId;
    StaticData::m_ListTeamCachedInfo = m_GroupCachedTeamInfo[_currentTabId];
    BattleDataSet(m_GroupCachedTeamInfo[_currentTabId], _currentTabId);
}

void PanelPickTeamToBattle::BattleDataSet(const TeamList& list, int groupId) {
    if (m_ListTeamCachedInforToBattle) m_ListTeamCachedInforToBattle(list, groupId);
}

void PanelPickTeamToBattle::OnClickShowBattleAllRecord() {
    if (!ValidGroup(_currentTabId)) return;
    // GroupRecords can be dereferenced here because ValidGroup accepts 0 to 4, exactly the indices
    // it has lists for. Changing kGroups means extending that array as well.
    PopupToolBattleTestRecordV2::ShowUp(*GroupRecords(_currentTabId), m_GroupCachedTeamInfo[_currentTabId]);
}

// Only hides the panel; its teams, actions and current tab remain for the next time it is shown.
void PanelPickTeamToBattle::OnClickClose() { sceneObject()->SetActive(false); }

void PanelPickTeamToBattle::OnClickButtonImportSeason() { PopupImportTopSeason::ShowUp(); }

void ButtonTeamCached::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 70});
        b.Add<engine::Image>().Add<engine::Button>().Add<ButtonTeamCached>();
        TextChild(b, "TextId", {-90, 0}, {110, 60}, 22);
        TextChild(b, "TextName", {60, 0}, {180, 60}, 22);
        b.Ref(&ButtonTeamCached::m_TextId, "TextId").Ref(&ButtonTeamCached::m_TextName, "TextName");
        FrameTemplates::BindClick(b, "", &ButtonTeamCached::OnClick);
    });
}

void PanelPickTeamToBattle::RegisterTemplate() {
    using namespace DialogTemplates;
    // Registered here because the panel's builder loads the team button by its path to fill
    // m_Button.
    ButtonTeamCached::RegisterTemplate();
    PopupImportTopSeason::RegisterTemplate();
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 560});
        b.Add<engine::Image>().Add<PanelPickTeamToBattle>([](PanelPickTeamToBattle& p) {
            p.m_Button = engine::Resources::LoadTemplate(ButtonTeamCached::kTemplatePath);
        });
        std::vector<TabTemplates::Tab> tabs;
        const char* names[] = {"TabGroup1", "TabGroup2", "TabGroup3", "TabGroup4", "TabGroup5"};
        const char* captions[] = {"Group 1", "Group 2", "Group 3", "Group 4", "Group 5"};
        // The loop index becomes the tab id, and x runs over -240, -120, 0, 120 and 240.
        for (int i = 0; i < kGroups; ++i) tabs.push_back({names[i], i, -240.f + 120 * i, captions[i], false});
        TabTemplates::TabBarChild(b, "TabGroups", {0, 240}, {680, 60}, {110, 50}, tabs);
        engine::SceneObject* self = b.object();
        for (int i = 0; i < kGroups; ++i) {
            const std::string name = "Group" + std::to_string(i + 1);
            b.Child(name, [](engine::TreeBuilder& g) {
                Centred(g, {0, -10}, {660, 420});
                g.Add<engine::GridLayoutGroup>([](engine::GridLayoutGroup& grid) {
                    // Two cells and a gap take 620 of the 660 width, so a row holds two. Ten teams
                    // make five rows, 390 high with their gaps, which fits in 420.
                    grid.SetCellSize({300, 70});
                    grid.SetSpacing({20, 10});
                });
            });
            b.Link(name, [self](engine::SceneObject* target) {
                auto* panel = self->Get<PanelPickTeamToBattle>();
                // Boxes are appended, not placed by index, so the links must be made in group
                // order for m_GoGroups[i] to match tab id i.
                if (panel) panel->m_GoGroups.emplace_back(target);
                return panel != nullptr;
            });
        }
        ButtonChild(b, "ButtonBattleAll", {-220, -250}, {180, 56}, "TextBattleAll");
        ButtonChild(b, "ButtonRecord", {0, -250}, {180, 56}, "TextRecord");
        ButtonChild(b, "ButtonImportSeason", {220, -250}, {180, 56}, "TextImportSeason");
        ButtonChild(b, "ButtonClose", {330, 270}, {56, 56});
        b.Ref(&PanelPickTeamToBattle::m_TabManager, "TabGroups");
        FrameTemplates::BindClick(b, "ButtonBattleAll", &PanelPickTeamToBattle::OnClickBattleAll);
        FrameTemplates::BindClick(b, "ButtonRecord", &PanelPickTeamToBattle::OnClickShowBattleAllRecord);
        FrameTemplates::BindClick(b, "ButtonImportSeason", &PanelPickTeamToBattle::OnClickButtonImportSeason);
        FrameTemplates::BindClick(b, "ButtonClose", &PanelPickTeamToBattle::OnClickClose);
        for (const auto& [path, caption] :
             {std::pair{"ButtonBattleAll", "Battle all"}, std::pair{"ButtonRecord", "Records"},
              std::pair{"ButtonImportSeason", "Import season"}})
            TestEditorTemplates::FixedCaption(b, path, caption);
        TestEditorTemplates::FixedCaption(b, "ButtonClose", "X", 28);
    });
}
