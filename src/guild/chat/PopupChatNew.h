#pragma once
// The chat window of the hubs: five tabs (world, guild, server, recruit, administration) over the chat
// store's channels. A tab shows its channel from the store when it was asked for less than 20 s ago and
// asks the server otherwise; while open, the shown channel is asked again every 20 s. The first three
// tabs take the player's messages, the last two are read only. Rows offer the sender's profile, add
// friend (434), hero details, a battle replay (97) and joining a recruiting guild.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"
#include "frame/base/BasePopup.h"

namespace engine {
class InputField;
class SceneObject;
class Template;
}  // namespace engine

class ActionRepeatTimer;
class BoxChatSetting;
class ChatCategoryData;
class ChatItem;
class ChatModel;
class TabManager;
class TranslateController;
class VerticalPoolGroup;
enum class ChatCategory;

class PopupChatNew : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupChatNew";
    static constexpr float TIME_INTERVAL_LOAD_MORE_CHAT = 20.0f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr int TAB_WORLD = 1;
    static constexpr int TAB_GUILD = 2;
    static constexpr int TAB_SERVER = 3;
    static constexpr int TAB_RECRUIT = 4;
    static constexpr int TAB_ADMIN = 5;
    // A list whose vertical position is below this shows its end (new rows are followed).
    static constexpr float kFollowBelow = 0.05f;

    static PopupChatNew* ShowUp();
    static void RegisterTemplate();

    void OnTabClick(int tabBtnId);
    void ButtonSendChatClick();
    void ButtonSettingClick();
    void ButtonCloseClick();
    // The channel of the current tab; null for an unknown tab.
    ChatCategoryData* GetCurrentChatData();

    // Row actions.
    void AddFriendClick(int userId);
    void ReplayClick(const std::shared_ptr<ChatModel>& model);
    void JoinClanClick(const std::shared_ptr<ChatModel>& model);
    void ActionTextClick(const std::shared_ptr<ChatModel>& model);

    void Start() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ClosePopup() override { ButtonCloseClick(); }

    // Set by the template.
    engine::Ref<TranslateController> m_AniShowPopup;
    engine::Ref<TranslateController> m_AniHidePopup;
    engine::Ref<BoxChatSetting> m_BoxChatSetting;
    engine::Ref<TabManager> m_TabManager;
    engine::Ref<engine::SceneObject> m_MeasureParent;
    engine::Ref<engine::InputField> m_InputChat;
    engine::Ref<engine::SceneObject> m_GroupInput;
    engine::Ref<engine::SceneObject> m_GroupInputBlock;
    engine::Ref<VerticalPoolGroup> scrollView;
    engine::Ref<VerticalPoolGroup> scrollViewRecruit;
    engine::Ref<engine::SceneObject> m_GoNotifyWorld;
    engine::Ref<engine::SceneObject> m_GoNotifyClan;
    engine::Ref<engine::SceneObject> m_GoNotifyRecruit;
    engine::Ref<engine::SceneObject> m_GoNotifyServer;
    engine::Ref<engine::SceneObject> m_GoNotifyAdmin;

    // The hidden row that measures rows, made at start.
    engine::Ref<ChatItem> m_PreItemChat;
    std::unique_ptr<ActionRepeatTimer> m_ActionLoadMoreChat;
    float _countDownToLoadMoreChat = TIME_INTERVAL_LOAD_MORE_CHAT;
    int m_CurrentTabId = -1;
    bool _forceScrollToLastWhenDataArrived = false;
    bool _onCloseing = false;

    PopupChatNew();
    ~PopupChatNew() override;

private:
    void Init();
    void InitPool();
    void InitPool(VerticalPoolGroup& list, bool recruit);
    void LoadMoreChat(ChatCategory channel, bool forceScrollToLastWhenDataArrived);
    void ShowChat(ChatCategory channel, bool scrollToLast);
    bool CheckIfShowingLastChatElement() const;
    void OnReplay(const engine::Bytes* data);
    void OnChatReply(int eventId, const engine::Bytes* data);
    engine::Vec2 RowSize(const std::shared_ptr<ChatModel>& model, bool recruit);
    std::shared_ptr<const engine::Template> RowTemplate(const std::shared_ptr<ChatModel>& model) const;
    void SetBadges();

    std::vector<std::shared_ptr<ChatModel>> m_Rows;
    std::vector<std::shared_ptr<ChatModel>> m_RecruitRows;
    std::vector<engine::Vec2> m_RowSizes;
    std::vector<engine::Vec2> m_RecruitRowSizes;
};
