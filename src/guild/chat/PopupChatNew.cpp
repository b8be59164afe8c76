/*
 * Runs the chat popup: five tabs, each tied to a channel, a notification, a badge and the requests
 * that read and write it. OnTabClick shows stored messages when they are recent and otherwise
 * calls LoadMoreChat; a timer driven by Update repeats that request for the open tab. Replies come
 * through ProcessKEvent to OnChatReply, which stores them in ChatDataManager and calls ShowChat if
 * their tab is open. ShowChat copies the rows and their sizes into members, and the pooled lists
 * read those by index through the callbacks set in InitPool, so rows and sizes must stay in step.
 */
#include "guild/chat/PopupChatNew.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <utility>

#include "battle/record/ListBattleData.h"
#include "content/DbManager.h"
#include "engine/CanvasGroup.h"
#include "engine/Debug.h"
#include "engine/Ease.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/NotificationManager.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/TranslateController.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/TabButton.h"
#include "frame/widgets/TabManager.h"
#include "guild/ChatDataManager.h"
#include "guild/GuildTemplates.h"
#include "guild/PopupCreateGuild.h"
#include "guild/chat/ChatCommands.h"
#include "guild/chat/ChatItem.h"
#include "guild/chat/SettingChat.h"
#include "heroes/PopupHeroBriefInfo.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/models/ChatModel.h"
#include "state/models/HeroModel.h"

namespace {

using Badge = engine::Ref<engine::SceneObject> PopupChatNew::*;
using History = void (DataSender::*)(int64_t);
using Send = void (DataSender::*)(int64_t, int, int64_t, const std::string&);

// Ties a tab to what the popup needs for it. history and send are member function pointers called
// on m_DataSender, so a tab differs from another by data and not by branches. input chooses
// between the typing field and the read-only notice.
struct TabInfo {
    int tab;
    ChatCategory channel;
    int notifyId;
    Badge badge;
    bool input;
    History history;
    Send send;  // null: read only
};

const std::array<TabInfo, 5>& Tabs() {
    static const std::array<TabInfo, 5> tabs = {
        TabInfo{PopupChatNew::TAB_WORLD, ChatCategory::CHAT_WORLD, NotificationManager::ID_NOTIFY_CHAT,
                &PopupChatNew::m_GoNotifyWorld, true, &DataSender::getHistoryChatWorld,
                &DataSender::sendChatWorld},
        TabInfo{PopupChatNew::TAB_GUILD, ChatCategory::CHAT_GUILD, NotificationManager::ID_NOTIFY_CLAN_CHAT,
                &PopupChatNew::m_GoNotifyClan, true, &DataSender::getHistoryChatClan,
                &DataSender::sendChatClan},
        TabInfo{PopupChatNew::TAB_SERVER, ChatCategory::CHAT_SERVER,
                NotificationManager::ID_NOTIFY_CHAT_PRIVATE_SERVER, &PopupChatNew::m_GoNotifyServer, true,
                &DataSender::getHistoryChatPrivateServer, &DataSender::SendChatPrivateServer},
        TabInfo{PopupChatNew::TAB_RECRUIT, ChatCategory::CHAT_RECRUIT,
                NotificationManager::ID_NOTIFY_RECRUIT_CHAT, &PopupChatNew::m_GoNotifyRecruit, false,
                &DataSender::getHistoryClanRecruit, nullptr},
        TabInfo{PopupChatNew::TAB_ADMIN, ChatCategory::CHAT_ADMIN, NotificationManager::ID_NOTIFY_CHAT_ADMIN,
                &PopupChatNew::m_GoNotifyAdmin, false, &DataSender::getHistoryChatAdmin, nullptr},
    };
    return tabs;
}

// Null for an id outside the table; the callers test for it.
const TabInfo* TabOf(int tab) {
    for (const TabInfo& t : Tabs())
        if (t.tab == tab) return &t;
    return nullptr;
}

// Null for a channel without a tab, such as CHAT_HOT, which belongs to the home ticker.
const TabInfo* TabOf(ChatCategory channel) {
    for (const TabInfo& t : Tabs())
        if (t.channel == channel) return &t;
    return nullptr;
}

// The channel a chat reply belongs to.
struct ReplyChannel {
    int eventId;
    ChatCategory channel;
};
// The world, guild and server channels each have two events, and both lead to the same channel.
// OnChatReply ignores an event that is not listed here.
constexpr std::array kReplies = {
    ReplyChannel{DataSender::GLOBAL_CHAT, ChatCategory::CHAT_WORLD},
    ReplyChannel{DataSender::GLOBAL_CHAT_LIST, ChatCategory::CHAT_WORLD},
    ReplyChannel{DataSender::CLAN_CHAT, ChatCategory::CHAT_GUILD},
    ReplyChannel{DataSender::CLAN_CHAT_LIST, ChatCategory::CHAT_GUILD},
    ReplyChannel{DataSender::CHAT_PRIVATE_SERVER, ChatCategory::CHAT_SERVER},
    ReplyChannel{DataSender::CHAT_PRIVATE_SERVER_LIST, ChatCategory::CHAT_SERVER},
    ReplyChannel{DataSender::CLAN_RECRUIT_LIST, ChatCategory::CHAT_RECRUIT},
    ReplyChannel{DataSender::CHAT_ADMIN, ChatCategory::CHAT_ADMIN},
};

// A row that measures nothing (no layout yet) still takes a readable height.
constexpr engine::Vec2 kRowSize{720, 100};
constexpr engine::Vec2 kListSize{740, 470};

// The shared hero's stats by their place in the hero's point list.
struct WholePoint {
    size_t index;
    int64_t HeroModel::*field;
};
constexpr std::array kWholePoints = {WholePoint{0, &HeroModel::mp_Attack},
                                     WholePoint{1, &HeroModel::mp_Armor}, WholePoint{2, &HeroModel::mp_Hp},
                                     WholePoint{3, &HeroModel::mp_Speed}};
// Place 4 is in neither table, so ActionTextClick leaves that number unread.
struct FloatPoint {
    size_t index;
    float HeroModel::*field;
};
constexpr std::array kFloatPoints = {
    FloatPoint{5, &HeroModel::mp_SkillDamage},    FloatPoint{6, &HeroModel::mp_Precision},
    FloatPoint{7, &HeroModel::mp_Block},          FloatPoint{8, &HeroModel::mp_Crit},
    FloatPoint{9, &HeroModel::mp_CritDamage},     FloatPoint{10, &HeroModel::mp_ArmorBreak},
    FloatPoint{11, &HeroModel::mp_ControlImmune}, FloatPoint{12, &HeroModel::mp_ReduceDamage},
    FloatPoint{13, &HeroModel::mp_HolyDamage},
};

// Measured row heights, kept per list kind for the session so a channel's rows are measured once each:
// a message never changes. An entry holds its model, so its address is not reused while it is kept;
// showing a channel keeps only the entries of the rows it shows.
struct MeasuredRow {
    std::shared_ptr<ChatModel> model;
    engine::Vec2 size;
};
using RowSizes = std::unordered_map<const ChatModel*, MeasuredRow>;

// The key pairs the channel with the list kind, because a recruit row is measured differently from
// an ordinary one. The map outlives the popup, so reopening it finds the sizes already measured.
std::map<std::pair<ChatCategory, bool>, RowSizes>& MeasuredRows() {
    static std::map<std::pair<ChatCategory, bool>, RowSizes> rows;
    // The static initialiser registers the shutdown hook once, on the first call. Clearing there
    // releases the held chat models while the engine shuts down instead of at static destruction.
    static const bool hooked = [] {
        engine::Engine::OnShutdown([] { rows.clear(); });
        return true;
    }();
    (void)hooked;
    return rows;
}

}  // namespace

// Constructor and destructor are defined here, where ActionRepeatTimer is a complete type, as the
// unique_ptr holding the timer needs in order to delete it.
PopupChatNew::PopupChatNew() = default;
PopupChatNew::~PopupChatNew() = default;

PopupChatNew* PopupChatNew::ShowUp() { return ShowPopup<PopupChatNew>(kTemplatePath); }

// The order matters: InitPool must set the list callbacks and the measuring row before OnTabClick,
// which can fill a list straight away.
void PopupChatNew::Start() {
    BasePopup::Start();
    Init();
    InitPool();
    if (m_AniShowPopup) m_AniShowPopup->MakeTranslate(kSlideSeconds, engine::Ease::Linear);
    // The admin notification has to be read before OnTabClick opens the tab, since opening it
    // removes that notification.
    const int first =
        NotificationManager::Instance().ContainsNotifyId(NotificationManager::ID_NOTIFY_CHAT_ADMIN)
            ? TAB_ADMIN
            : TAB_WORLD;
    if (m_TabManager) m_TabManager->SetTabActive(first);
    // If SetTabActive has already reported the tab through m_TabClickCb, the check for the current
    // tab makes this second call do nothing.
    OnTabClick(first);
}

void PopupChatNew::Init() {
    if (m_TabManager) {
        // The callbacks hold a Ref and test it, so one that runs after the popup is destroyed does
        // nothing.
        engine::Ref<PopupChatNew> self(this);
        m_TabManager->m_TabClickCb = [self](int tab) {
            if (self) self->OnTabClick(tab);
        };
    }
    SetBadges();
    if (m_BoxChatSetting) m_BoxChatSetting->HideBoxChat();
    engine::Ref<PopupChatNew> self(this);
    // The timer ticks once a second and takes 1 off the countdown, so a fraction rounds up: 3.5
    // goes to 2.5, 1.5, 0.5 and -0.5, and the request leaves on the fourth tick. Passing false
    // keeps a player who has scrolled up in place when the reply comes.
    m_ActionLoadMoreChat = std::make_unique<ActionRepeatTimer>(1.0f, [self] {
        if (!self) return;
        self->_countDownToLoadMoreChat -= 1;
        if (self->_countDownToLoadMoreChat > 0) return;
        self->_countDownToLoadMoreChat = TIME_INTERVAL_LOAD_MORE_CHAT;
        if (const TabInfo* t = TabOf(self->m_CurrentTabId)) self->LoadMoreChat(t->channel, false);
    });
}

// Copies the notifications present at this moment onto the tab badges. OnTabClick later puts out
// the badge of the tab it opens.
void PopupChatNew::SetBadges() {
    const NotificationManager& notes = NotificationManager::Instance();
    for (const TabInfo& t : Tabs())
        if (engine::SceneObject* badge = (this->*t.badge).get())
            badge->SetActive(notes.ContainsNotifyId(t.notifyId));
}

// The reload timer has no clock of its own and advances by the frame time passed here.
void PopupChatNew::Update() {
    if (m_ActionLoadMoreChat) m_ActionLoadMoreChat->UpdateTimer(engine::Time::deltaTime());
}

void PopupChatNew::OnTabClick(int tabBtnId) {
    if (tabBtnId == m_CurrentTabId) return;
    // Recorded before the lookup, so an unknown id becomes the current tab as well. Both input
    // groups are then hidden, and the timer and the send button find no table entry and do
    // nothing.
    m_CurrentTabId = tabBtnId;
    engine::Debug::Log("---- on tab click " + std::to_string(tabBtnId));
    if (m_GroupInput) m_GroupInput->SetActive(false);
    if (m_GroupInputBlock) m_GroupInputBlock->SetActive(false);
    const TabInfo* t = TabOf(tabBtnId);
    if (!t) {
        engine::Debug::LogError("-------- ERRROR: Null chat data for tab " + std::to_string(tabBtnId));
        return;
    }
    if (engine::SceneObject* badge = (this->*t->badge).get()) badge->SetActive(false);
    // Opening a tab counts as reading it, so the notification goes along with the badge.
    NotificationManager::Instance().RemoveNotifyId(t->notifyId);
    if (t->input && m_GroupInput) m_GroupInput->SetActive(true);
    if (!t->input && m_GroupInputBlock) m_GroupInputBlock->SetActive(true);

    ChatCategoryData& data = ChatDataManager::Instance().GetChatData(t->channel);
    const double elapsed = data.ElapsedSecondFromLastChatData();
    // Recent data is shown without a request, and the countdown gets the rest of the interval.
    // Data 4 seconds old, for instance, is asked for again about 4 seconds sooner than a full
    // interval from now.
    if (elapsed < TIME_INTERVAL_LOAD_MORE_CHAT) {
        _countDownToLoadMoreChat = TIME_INTERVAL_LOAD_MORE_CHAT - static_cast<float>(elapsed);
        ShowChat(t->channel, true);
    } else {
        // Rows and sizes of both lists are emptied together, before the adapters, because the list
        // callbacks look into them by index. ShowChat fills them again when the reply arrives.
        m_Rows.clear();
        m_RecruitRows.clear();
        m_RowSizes.clear();
        m_RecruitRowSizes.clear();
        if (scrollView) scrollView->setAdapter({}, true);
        if (scrollViewRecruit) scrollViewRecruit->setAdapter({}, true);
        // The tab's own list shows while its channel is fetched.
        const bool recruit = t->channel == ChatCategory::CHAT_RECRUIT;
        if (scrollView) scrollView->sceneObject()->SetActive(!recruit);
        if (scrollViewRecruit) scrollViewRecruit->sceneObject()->SetActive(recruit);
        _countDownToLoadMoreChat = TIME_INTERVAL_LOAD_MORE_CHAT;
        LoadMoreChat(t->channel, true);
    }
}

// Null when the current tab is not in the table.
ChatCategoryData* PopupChatNew::GetCurrentChatData() {
    const TabInfo* t = TabOf(m_CurrentTabId);
    return t ? &ChatDataManager::Instance().GetChatData(t->channel) : nullptr;
}

void PopupChatNew::LoadMoreChat(ChatCategory channel, bool forceScrollToLastWhenDataArrived) {
    // The flag stays set until the next LoadMoreChat, not just for one reply. After a tab is
    // opened, each chat reply up to the first timed reload therefore scrolls its list to the end.
    _forceScrollToLastWhenDataArrived = forceScrollToLastWhenDataArrived;
    ChatCategoryData& data = ChatDataManager::Instance().GetChatData(channel);
    // Stamped when the request is made, not when the reply comes.
    data.m_TimeSetDataAtClient = engine::Clock::UtcNowMs();
    const TabInfo* t = TabOf(channel);
    // m_LastReqTime is the mark of what this channel already holds; OnChatReply moves it on when
    // messages arrive.
    if (t && m_DataSender) (m_DataSender.get()->*t->history)(data.m_LastReqTime);
}

void PopupChatNew::ButtonSendChatClick() {
    // The trimmed text is copied into a string of its own before the field is cleared, since a
    // view into the field's text would not survive that.
    const std::string text(m_InputChat ? Utils::TrimWhiteSpace(m_InputChat->text()) : std::string_view());
    if (m_InputChat) m_InputChat->SetText("");
    // A text that ChatCommands takes as a command is not sent as chat. The field has been cleared
    // by then, so nothing typed stays behind in any of these cases.
    if (text.empty() || ChatCommands::Handle(text, ChatCommands::DevCommandsBuilt())) return;
    const TabInfo* t = TabOf(m_CurrentTabId);
    // Tabs whose send is null end here.
    if (!t || !t->send || !m_DataSender) return;
    const int64_t last = ChatDataManager::Instance().GetChatData(t->channel).m_LastReqTime;
    (m_DataSender.get()->*t->send)(last, ChatModel::TYPE_MSG_NORMAL, 0, text);
}

void PopupChatNew::ButtonSettingClick() {
    if (m_BoxChatSetting) m_BoxChatSetting->ShowBoxChat();
}

// The first press starts the closing and later ones are ignored, so a second slide cannot start
// while the panel is leaving.
void PopupChatNew::ButtonCloseClick() {
    if (_onCloseing) return;
    _onCloseing = true;
    // Gone as the slide ends, so the panel never rests out of sight; the timer is the fallback of a
    // slide cut short.
    engine::Ref<engine::SceneObject> self(sceneObject());
    TranslateController* hide = m_AniHidePopup.get();
    if (hide && hide->m_GoTranslate && hide->m_GoPoint2) {
        // Point 1 of the hide controller is PointIn, so the slide out starts from the resting
        // place even if the opening slide has not finished.
        hide->SetToPoint1();
        const engine::Vec2 end = hide->m_GoPoint2->transform()->anchoredPosition();
        engine::tween::LocalMove(hide->m_GoTranslate->transform(), {end.x, end.y, 0}, kSlideSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self] { engine::Destroy(self.get()); });
    }
    engine::Destroy(sceneObject(), kSlideSeconds + 0.2f);
}

void PopupChatNew::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId == DataSender::BATTLE_REPLAY)
        OnReplay(data);
    else
        OnChatReply(eventId, data);
}

// Answers the request made by ReplayClick. A reply that does not parse leaves the popup as it is,
// and m_IsReplay is set before the battle is handed to the scene load.
void PopupChatNew::OnReplay(const engine::Bytes* data) {
    auto result = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    if (!result) return;
    auto battle = ListBattleData::Parse(*result, false);
    if (!battle) return;
    battle->m_IsReplay = true;
    Utils::LoadBattleScene(battle, "Home2Scene");
}

void PopupChatNew::OnChatReply(int eventId, const engine::Bytes* data) {
    const auto reply = std::find_if(kReplies.begin(), kReplies.end(),
                                    [eventId](const ReplyChannel& r) { return r.eventId == eventId; });
    if (reply == kReplies.end()) return;
    const auto messages = ChatDataManager::ReadChatHistory(data);
    // Decided before ShowChat replaces the rows, because the scroll position says whether the
    // player was at the end of the old list. It looks at the open tab's list, which is enough: the
    // result is used when the reply belongs to that tab.
    const bool scroll = _forceScrollToLastWhenDataArrived || CheckIfShowingLastChatElement();
    // An empty reply adds nothing and leaves the channel's mark alone, but ShowChat still runs
    // below and brings back the stored rows that OnTabClick had cleared.
    if (!messages.empty()) {
        ChatDataManager& store = ChatDataManager::Instance();
        const int64_t last =
            ChatDataManager::LastReqTimeOf(messages, store.GetChatData(reply->channel).m_LastReqTime);
        store.AddChat(reply->channel, messages, last);
    }
    const TabInfo* t = TabOf(reply->channel);
    // Messages for a tab that is not open are stored all the same and wait there until it is.
    if (t && t->tab == m_CurrentTabId) ShowChat(reply->channel, scroll);
}

bool PopupChatNew::CheckIfShowingLastChatElement() const {
    const VerticalPoolGroup* list =
        m_CurrentTabId == TAB_RECRUIT ? scrollViewRecruit.get() : scrollView.get();
    const engine::ScrollView* area = list ? list->getScrollRect() : nullptr;
    // With no list or scroll area to ask, the answer is true, so new messages scroll into view.
    return !area || area->verticalNormalizedPosition() < kFollowBelow;
}

// Rebuilds the visible list from the stored channel. A row is measured when its model has no kept
// size, so a reply that adds 2 messages to 50 already measured costs 2 measurements.
void PopupChatNew::ShowChat(ChatCategory channel, bool scrollToLast) {
    ChatCategoryData& data = ChatDataManager::Instance().GetChatData(channel);
    engine::Debug::Log("------------- SHOW CHAT: " + std::to_string(data.CountChatLine()));
    const bool recruit = channel == ChatCategory::CHAT_RECRUIT;
    VerticalPoolGroup* shown = recruit ? scrollViewRecruit.get() : scrollView.get();
    if (scrollView) scrollView->sceneObject()->SetActive(!recruit);
    if (scrollViewRecruit) scrollViewRecruit->sceneObject()->SetActive(recruit);
    auto& rows = recruit ? m_RecruitRows : m_Rows;
    // The popup keeps its own copy of the list, so the callbacks see the same rows until the next
    // ShowChat even if the store changes in between.
    rows = data.m_ListChatModel;
    auto& sizes = recruit ? m_RecruitRowSizes : m_RowSizes;
    sizes.clear();
    sizes.reserve(rows.size());
    RowSizes& known = MeasuredRows()[{channel, recruit}];
    // The new map is built beside the old one, which is still being searched. Replacing the old
    // one afterwards drops the sizes, and the held models, of rows that have left the channel.
    RowSizes kept;
    kept.reserve(rows.size());
    for (const auto& model : rows) {
        const auto it = known.find(model.get());
        const engine::Vec2 size = it != known.end() ? it->second.size : RowSize(model, recruit);
        kept.emplace(model.get(), MeasuredRow{model, size});
        sizes.push_back(size);
    }
    known = std::move(kept);
    if (!shown) return;
    // Set after rows and sizes are complete, since the list asks the callbacks about these
    // indexes.
    shown->setAdapter(std::vector<PoolItem>(rows.begin(), rows.end()), false);
    if (scrollToLast) shown->scrollToLast(0);
}

// ---- Lists

void PopupChatNew::InitPool() {
    // One hidden row of the other player's template measures every message, the user's own
    // included. Without it RowSize falls back to kRowSize.
    if (m_MeasureParent) {
        if (engine::SceneObject* go =
                Utils::LoadPrefabAndInstantiate(ChatItem::kTemplateOther, m_MeasureParent.get()))
            m_PreItemChat = engine::Ref<ChatItem>(go->Get<ChatItem>());
    }
    if (scrollView) InitPool(*scrollView, false);
    if (scrollViewRecruit) InitPool(*scrollViewRecruit, true);
}

void PopupChatNew::InitPool(VerticalPoolGroup& list, bool recruit) {
    engine::Ref<PopupChatNew> self(this);
    // The index is checked against the current sizes, and one outside them gets the default size
    // instead of reading past the end.
    list.cellSizeCallback = [self, recruit](int index) {
        if (!self) return kRowSize;
        const auto& sizes = recruit ? self->m_RecruitRowSizes : self->m_RowSizes;
        return index >= 0 && index < static_cast<int>(sizes.size()) ? sizes[static_cast<size_t>(index)]
                                                                    : kRowSize;
    };
    list.howToUseCellPrefab([self, recruit](int index) -> std::shared_ptr<const engine::Template> {
        if (!self) return nullptr;
        const auto& rows = recruit ? self->m_RecruitRows : self->m_Rows;
        if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
        return self->RowTemplate(rows[static_cast<size_t>(index)]);
    });
    list.howToUseCellData([self, recruit](engine::SceneObject* go, const PoolItem& item) {
        auto* row = go ? go->Get<ChatItem>() : nullptr;
        // The type asked for must match what ShowChat puts into the adapter, a shared_ptr to
        // ChatModel; a row whose item does not match is left alone.
        const auto* model = item.As<std::shared_ptr<ChatModel>>();
        if (!self || !row || !model || !*model) return;
        go->SetActive(true);
        row->initData(*model);
        row->SetAddFriendCallback([self](int userId) {
            if (self) self->AddFriendClick(userId);
        });
        if (recruit) {
            row->SetActionCallback(
                I2LanguagesHelper::GetTranslation("LBL_JOIN_CLAN"),
                [self](std::shared_ptr<ChatModel> m) {
                    if (self) self->JoinClanClick(m);
                },
                "", nullptr);
            return;
        }
        // Pooled rows are reused, so a row without a replay has its action cleared explicitly;
        // otherwise it could keep the button of the message it showed before.
        if ((*model)->type == ChatModel::TYPE_MSG_SHARE_BATTLE)
            row->SetActionCallback(
                I2LanguagesHelper::GetTranslation("LBL_REPLAY"),
                [self](std::shared_ptr<ChatModel> m) {
                    if (self) self->ReplayClick(m);
                },
                "", nullptr);
        else
            row->SetActionCallback("", nullptr, "", nullptr);
        if ((*model)->type == ChatModel::TYPE_MSG_SHOW_HERO)
            row->SetActionText([self](std::shared_ptr<ChatModel> m) {
                if (self) self->ActionTextClick(m);
            });
    });
}

// The user's own messages take a different template, chosen by user id. A null model counts as
// someone else's.
std::shared_ptr<const engine::Template> PopupChatNew::RowTemplate(
    const std::shared_ptr<ChatModel>& model) const {
    const bool mine = model && model->userId == GameContext::GetIntance().m_UserId;
    return engine::Resources::LoadTemplate(mine ? ChatItem::kTemplateMine : ChatItem::kTemplateOther);
}

engine::Vec2 PopupChatNew::RowSize(const std::shared_ptr<ChatModel>& model, bool recruit) {
    ChatItem* measure = m_PreItemChat.get();
    if (!measure || !model) return kRowSize;
    // The second argument is true for the rows that InitPool gives an action button, recruit rows
    // and shared battles. Keep the two conditions alike, or those rows are measured in a different
    // form from the one shown.
    const engine::Vec2 size =
        measure->MeasureSize(model, recruit || model->type == ChatModel::TYPE_MSG_SHARE_BATTLE);
    // Each axis falls back on its own, so a measure of 300 by 0 becomes 300 by 100.
    return {size.x > 0 ? size.x : kRowSize.x, size.y > 0 ? size.y : kRowSize.y};
}

// ---- Row actions

void PopupChatNew::AddFriendClick(int userId) {
    if (m_DataSender) m_DataSender->ApplyFriend(userId);
}

// The first number of the message's extra data is what the server is asked to replay. The answer
// comes back as BATTLE_REPLAY and is handled by OnReplay.
void PopupChatNew::ReplayClick(const std::shared_ptr<ChatModel>& model) {
    if (!model || !model->otherInfo) return;
    const auto& numbers = model->otherInfo->aLong();
    if (numbers.empty()) {
        engine::Debug::LogError("Data Null!");
        return;
    }
    if (m_DataSender) m_DataSender->BattleReplay(numbers[0]);
}

void PopupChatNew::JoinClanClick(const std::shared_ptr<ChatModel>& model) {
    if (!model) return;
    // An id above 0 means the user is in a guild. With guild 7, a row for guild 9 gives the
    // other-guild toast and a row for 7 the already-joined one; with 0 the guild popup opens on
    // the row's guild.
    const int guildId = GameContext::GetIntance().m_GuildId;
    if (guildId > 0 && guildId != model->clanId)
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_MSG_JOINED_OTHER_GUILD"));
    else if (guildId > 0)
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_MSG_GUILD_JOINED"));
    else
        PopupCreateGuild::ShowUp(model->clanId);
}

// Builds the hero to show from the message: heroId() picks the database entry, and the sender's
// id, level, star and stats are written over a copy of it.
void PopupChatNew::ActionTextClick(const std::shared_ptr<ChatModel>& model) {
    if (!model || !model->infoHero) return;
    const pbdson::PbTeamHeroInfo& info = *model->infoHero;
    auto hero = DbManager::GetInstance().GetHeroModelCopy(info.heroId());
    if (!hero) return;
    hero->m_HeroId = info.id();
    hero->m_Level = info.level();
    hero->SetStar(info.star());
    const auto& points = info.point();
    // Written after level and star, so the numbers from the message have the last word. A short
    // list is allowed: with 6 points, places 0 to 3 and 5 are set and the remaining stats keep the
    // copy's values.
    for (const WholePoint& p : kWholePoints)
        if (p.index < points.size()) (*hero).*p.field = points[p.index];
    for (const FloatPoint& p : kFloatPoints)
        if (p.index < points.size()) (*hero).*p.field = static_cast<float>(points[p.index]);
    PopupHeroBriefInfo::ShowUp(hero);
}

// ---- Template

void PopupChatNew::RegisterTemplate() {
    using DialogTemplates::ButtonChild;
    using DialogTemplates::ImageChild;
    using DialogTemplates::TextChild;
    // Both lists and the measuring row use the ChatItem templates.
    ChatItem::RegisterTemplates();
    struct TabLook {
        const char* name;
        int id;
        float x;
        const char* caption;
        Badge badge;
    };
    // Static, so the registered builder can use the table after this method has returned, without
    // capturing it. Tabs stand 130 apart and are 124 wide, which leaves gaps of 6 and keeps them
    // inside the 660-wide bar.
    static const std::array<TabLook, 5> kTabs = {
        TabLook{"TabWorld", TAB_WORLD, -260, "CHAT_TAB_WORLD", &PopupChatNew::m_GoNotifyWorld},
        TabLook{"TabGuild", TAB_GUILD, -130, "CHAT_TAB_GUILD", &PopupChatNew::m_GoNotifyClan},
        TabLook{"TabServer", TAB_SERVER, 0, "CHAT_TAB_SERVER", &PopupChatNew::m_GoNotifyServer},
        TabLook{"TabRecruit", TAB_RECRUIT, 130, "CHAT_TAB_RECRUIT", &PopupChatNew::m_GoNotifyRecruit},
        TabLook{"TabAdmin", TAB_ADMIN, 260, "CHAT_TAB_ADMIN", &PopupChatNew::m_GoNotifyAdmin},
    };
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.4f});
        b.Add<PopupChatNew>();
        b.Ref(&PopupChatNew::m_TabManager, "Content/TabBar")
            .Ref(&PopupChatNew::m_InputChat, "Content/GroupInput/InputChat")
            .Ref(&PopupChatNew::m_GroupInput, "Content/GroupInput")
            .Ref(&PopupChatNew::m_GroupInputBlock, "Content/GroupInputBlock")
            .Ref(&PopupChatNew::scrollView, "Content/ListChat")
            .Ref(&PopupChatNew::scrollViewRecruit, "Content/ListRecruit")
            .Ref(&PopupChatNew::m_MeasureParent, "Content/Measure")
            .Ref(&PopupChatNew::m_BoxChatSetting, "Content/BoxChatSetting")
            .Ref(&PopupChatNew::m_AniShowPopup, "AniShow")
            .Ref(&PopupChatNew::m_AniHidePopup, "AniHide");
        // The path is made from the same tab name as the child built below. The badge member has
        // to agree with the one given for this id in Tabs(), or opening a tab would put out the
        // wrong dot.
        for (const TabLook& tab : kTabs)
            b.Ref(tab.badge, std::string("Content/TabBar/") + tab.name + "/Notify");
        FrameTemplates::BindClick(b, "Content/GroupInput/ButtonSend", &PopupChatNew::ButtonSendChatClick);
        FrameTemplates::BindClick(b, "Content/ButtonSetting", &PopupChatNew::ButtonSettingClick);
        FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupChatNew::ButtonCloseClick);

        // The panel slides in from the left edge and back out.
        constexpr engine::Vec2 kPanel{780, 620};
        constexpr engine::Vec2 kIn{-170, 0};
        // The outer point lies 1000 to the left of the resting one, further than the panel's own
        // width of 780.
        constexpr engine::Vec2 kOut{-170 - 1000, 0};
        for (const auto& [name, at] : {std::pair{"PointIn", kIn}, std::pair{"PointOut", kOut}})
            b.Child(name, [at = at](engine::TreeBuilder& p) { DialogTemplates::Centred(p, at, {1, 1}); });
        b.Child("AniShow", [](engine::TreeBuilder& a) {
            a.Add<TranslateController>();
            a.Ref(&TranslateController::m_GoTranslate, "Content")
                .Ref(&TranslateController::m_GoPoint1, "PointOut")
                .Ref(&TranslateController::m_GoPoint2, "PointIn");
        });
        // The same two points as AniShow with their roles swapped. ButtonCloseClick relies on this
        // order: it starts at point 1 and slides to point 2.
        b.Child("AniHide", [](engine::TreeBuilder& a) {
            a.Add<TranslateController>();
            a.Ref(&TranslateController::m_GoTranslate, "Content")
                .Ref(&TranslateController::m_GoPoint1, "PointIn")
                .Ref(&TranslateController::m_GoPoint2, "PointOut");
        });

        b.Child("Content", [&](engine::TreeBuilder& c) {
            DialogTemplates::Centred(c, kIn, kPanel);
            c.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kPanel); });
            c.Child("TabBar", [&](engine::TreeBuilder& bar) {
                DialogTemplates::Centred(bar, {0, 270}, {660, 60});
                bar.Add<TabManager>();
                for (const TabLook& tab : kTabs) {
                    const std::string path = std::string("Content/TabBar/") + tab.name;
                    bar.Child(tab.name, [&](engine::TreeBuilder& t) {
                        DialogTemplates::Centred(t, {tab.x, 0}, {124, 56});
                        t.Add<engine::Image>().Add<engine::Button>();
                        // The id is copied into the lambda. It must be one that Tabs() knows, or
                        // OnTabClick reports an error for it.
                        t.Add<TabButton>([id = tab.id](TabButton& button) { button.m_ButtonTabId = id; });
                        t.Ref(&TabButton::m_GoOn, path + "/On").Ref(&TabButton::m_GoOff, path + "/Off");
                        for (const auto& [look, face] :
                             {std::pair{"On", Faces::kTabOn}, std::pair{"Off", Faces::kTabOff}})
                            t.Child(look, [face = face](engine::TreeBuilder& l) {
                                DialogTemplates::Centred(l, {0, 0}, {124, 56});
                                Faces::Add(l, face);
                            });
                        TextChild(t, "Caption", {0, 0}, {120, 50}, 20);
                        FrameTemplates::BindCaption(t, path + "/Caption", tab.caption);
                        t.Child("Notify", [](engine::TreeBuilder& n) {
                            DialogTemplates::Centred(n, {52, 20}, {20, 20});
                            Faces::Add(n, Faces::kDot);
                            n.Active(false);
                        });
                    });
                    bar.Link(path, [owner = bar.object()](engine::SceneObject* target) {
                        auto* manager = owner->Get<TabManager>();
                        auto* button = target->Get<TabButton>();
                        if (!manager || !button) return false;
                        // The bar's manager collects its buttons through these links; one that
                        // lacks either component reports false.
                        manager->m_LstButtonTab.emplace_back(button);
                        return true;
                    });
                }
            });
            // The two lists share one place and size, and OnTabClick and ShowChat keep a single
            // one of them active.
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListChat", {0, -5}, kListSize, kRowSize,
                                                  ChatItem::kTemplateOther);
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListRecruit", {0, -5}, kListSize, kRowSize,
                                                  ChatItem::kTemplateOther);
            c.Child("GroupInput", [](engine::TreeBuilder& g) {
                DialogTemplates::Centred(g, {0, -270}, {740, 64});
                g.Child("InputChat", [](engine::TreeBuilder& in) {
                    DialogTemplates::Centred(in, {-90, 0}, {540, 60});
                    in.Add<engine::Image>([](engine::Image& i) {
                          Faces::Set(i, Faces::kField);
                      }).Add<engine::InputField>([](engine::InputField& f) {
                        // The length limit is applied by the field while typing;
                        // ButtonSendChatClick does not check it again.
                        f.SetCharacterLimit(ChatCategoryData::kMaxTypedLength);
                    });
                    TextChild(in, "Text", {0, 0}, {520, 52}, 22);
                    in.Ref(&engine::InputField::textComponent, "Content/GroupInput/InputChat/Text");
                });
                ButtonChild(g, "ButtonSend", {280, 0}, {160, 60}, "Text");
                FrameTemplates::BindCaption(g, "Content/GroupInput/ButtonSend/Text", "LBL_SEND");
            });
            c.Child("GroupInputBlock", [](engine::TreeBuilder& g) {
                DialogTemplates::Centred(g, {0, -270}, {740, 64});
                g.Add<engine::Image>([](engine::Image& i) { i.SetRaycastTarget(false); });
                TextChild(g, "Text", {0, 0}, {720, 56}, 22);
                FrameTemplates::BindCaption(g, "Content/GroupInputBlock/Text", "CHAT_READ_ONLY");
                // Starts hidden in the same place as GroupInput; OnTabClick swaps the two
                // according to the tab.
                g.Active(false);
            });
            ButtonChild(c, "ButtonSetting", {-360, 290}, {56, 56});
            GuildTemplates::GlyphButton(c, "ButtonClose", {360, 290}, {56, 56}, Faces::kClose);
            // The measuring row sits out of sight and takes no touches.
            c.Child("Measure", [](engine::TreeBuilder& m) {
                DialogTemplates::Centred(m, {0, 0}, {kRowSize.x, kRowSize.y});
                // Hidden by alpha and not by deactivating it, so the row inside stays active while
                // RowSize measures with it.
                m.Add<engine::CanvasGroup>([](engine::CanvasGroup& g) {
                    g.SetAlpha(0);
                    g.SetBlocksRaycasts(false);
                    g.SetInteractable(false);
                });
            });
            BoxChatSetting::BuildChild(c, "Content/BoxChatSetting/");
        });
    });
}
