#pragma once
// The friends popup: the friend list with hearts and friendly battles (tab 0), adding friends by id or
// from recommendations (tab 1), the incoming requests (tab 2) and boss scouting (tab 3, from level 36).
#include <array>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class PanelApply;
class PanelListApply;
class PanelListFriend;
class PanelScout;
class TabFriend;

class PopupFriendController : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Friend/PopupFriend";
    static constexpr int TAB_FRIEND_LIST = 0;
    static constexpr int TAB_APPLY = 1;
    static constexpr int TAB_APPLY_LIST = 2;
    static constexpr int TAB_SCOUT = 3;
    static constexpr int kTabCount = 4;
    static constexpr int kScoutLevel = 36;
    static constexpr int kScoutFunction = 1;  // row of "db_config_function"

    static PopupFriendController* ShowYourself(int tabFocus);
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void TabOnClick(int tabIndex);
    void CloseOnClick();

    int currTab = -1;
    std::vector<engine::Ref<TabFriend>> m_Tabs;
    // Indexed by tab id: the friend list, adding friends, the requests, the scouting slot.
    std::array<engine::Ref<engine::SceneObject>, kTabCount> listPanelContent;
    engine::Ref<PanelListFriend> m_PanelListFriend;
    engine::Ref<PanelApply> m_PanelApply;
    engine::Ref<PanelListApply> m_PanelListApply;
    engine::Ref<PanelScout> m_PanelScout;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::SceneObject> m_NotifyReqApply;
    engine::Ref<engine::SceneObject> m_NotifyScout;
    engine::Ref<engine::SceneObject> m_TabScout;

private:
    void ShowFriendTab();
    void ShowNoFriend();
};
