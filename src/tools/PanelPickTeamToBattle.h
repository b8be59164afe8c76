/*
 * Declares a button that carries one cached team and a panel that creates such buttons for the
 * group on show. The panel hands its import action to each button as a callback, so a button needs
 * no knowledge of the panel. Teams are held by shared_ptr and are therefore shared among the
 * cache, the groups and the buttons, not copied.
 */
#pragma once
// The tool scene's team picker: the workspace's cached teams in five groups of ten, a button per team
// that imports it, battle-all for a group and the records of its last run.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/widgets/ITabListener.h"

namespace engine {
class SceneObject;
class Template;
class Text;
}  // namespace engine
class DataCacheToServe;
class TabManager;
class TeamCachedInfor;

// One team's button. Init has to be called before a click is useful, since OnClick passes on
// whatever team is stored, which is null at first.
class ButtonTeamCached : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ToolBattle/ButtonTeamCached";
    static void RegisterTemplate();

    engine::Ref<engine::Text> m_TextId;
    engine::Ref<engine::Text> m_TextName;
    std::function<void(std::shared_ptr<TeamCachedInfor>)> callback;

    void Init(std::shared_ptr<TeamCachedInfor> team);
    void OnClick();
    const std::shared_ptr<TeamCachedInfor>& Team() const { return m_Team; }

private:
    std::shared_ptr<TeamCachedInfor> m_Team;
};

// The panel owns the grouping and the current tab. As an ITabListener it gets its tab changes
// through OnTabActive.
class PanelPickTeamToBattle : public engine::Behaviour, public ITabListener {
public:
    using TeamList = std::vector<std::shared_ptr<TeamCachedInfor>>;
    using TeamAction = std::function<void(std::shared_ptr<TeamCachedInfor>)>;
    static constexpr const char* kTemplatePath = "Prefabs/ToolBattle/PanelPickTeamToBattle";
    // Group ids start at 0 although the captions start at 1, because they index the group vectors
    // directly.
    static constexpr int TAB_GROUP_1 = 0;
    static constexpr int TAB_GROUP_2 = 1;
    static constexpr int TAB_GROUP_3 = 2;
    static constexpr int TAB_GROUP_4 = 3;
    static constexpr int TAB_GROUP_5 = 4;
    static constexpr int kGroups = 5;
    static constexpr int kTeamsPerGroup = 10;
    static constexpr const char* kToastNoTeam = "Done have any team was cached!";

    static void RegisterTemplate();

    engine::Ref<TabManager> m_TabManager;
    std::shared_ptr<const engine::Template> m_Button;
    // Filled while the template is built and indexed by tab id, so it may be shorter than kGroups
    // until then; OnTabActive checks its size.
    std::vector<engine::Ref<engine::SceneObject>> m_GoGroups;  // m_GoGroup1 ... m_GoGroup5
    TeamAction m_ImportTeamCallback;                           // kept; nothing calls it
    std::function<void(const TeamList&, int)> m_ListTeamCachedInforToBattle;
    std::shared_ptr<DataCacheToServe> m_DataCached;
    // Sized to kGroups from the start, so any index that passes ValidGroup is in range even before
    // data arrives.
    std::vector<TeamList> m_GroupCachedTeamInfo = std::vector<TeamList>(kGroups);
    std::map<std::string, TeamAction> m_Actions;

    void OnEnable() override;
    void AddAction(const std::string& nameAction, TeamAction action);
    void SetCallBackBattleAll(std::function<void(const TeamList&, int)> cb) {
        m_ListTeamCachedInforToBattle = std::move(cb);
    }
    void InitDataCached(std::shared_ptr<DataCacheToServe> data);
    void OnTabActive(int tabId, int buttonId) override;
    void SetBoxActive(int tabID);
    void OnClickBattleAll();
    void BattleDataSet(const TeamList& list, int groupId);
    void OnClickShowBattleAllRecord();
    void OnClickClose();
    void OnClickButtonImportSeason();
    int CurrentTab() const { return _currentTabId; }

private:
    bool ValidGroup(int group) const { return group >= 0 && group < kGroups; }

    // -1 means that no tab has been opened yet.
    int _currentTabId = -1;
    // Set by the first OnEnable that finds a tab manager, and never cleared.
    bool m_Listening = false;
};
