/*
 * Handles the button groups around the second home screen: clicks lead to scenes, popups or server
 * requests, and server replies drive the notification dots. Panels that need server data send
 * their requests in Start and read the answers in ProcessKEvent. Campaign progress is shared
 * through StaticData::m_LastCampaignLevelId, which the bottom-right group fills from a reply and
 * the level gates in both bottom groups read. Friend data goes into GameContext, where the
 * bottom-left group's Update picks it up for its icon.
 */
#include "home/PanelHome2Groups.h"

#include <string>

#include "content/DbManager.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "frame/gates/GateWayID.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/timers/TimeStruct.h"
#include "frame/utils/Utils.h"
#include "guild/PopupFriendController.h"
#include "guild/chat/PopupChatNew.h"
#include "home/Home2Scene.h"
#include "home/HubEntries.h"
#include "home/PopupMailBox.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "startup/HomeQuest.h"
#include "startup/PopupMasteringHero.h"
#include "startup/PopupTextInput.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/UserFriendModel.h"

using TeleportEx::GateWayID;

namespace {

// Event ids that the ProcessKEvent methods below compare against; kFunctionVillage is not one of
// them but a function id for DbManager.
constexpr int kDailyQuestStatus = 307;
constexpr int kDailyQuestCollect = 308;
constexpr int kChallengesStatus = 309;
constexpr int kChallengesCollect = 310;
constexpr int kInviteFriendStatus = 607;
constexpr int kInviteFriendReceive = 608;
constexpr int kFriendStatus = 430;
constexpr int kCampaignStatus = 300;
constexpr int kFunctionVillage = 5;

// May be null, so callers test it before sending. The returned copy keeps the sender alive for the
// length of the call.
std::shared_ptr<DataSender> Sender() { return GameContext::GetIntance().dataSender; }

// Opens the feature when the cleared campaign level is above gate, else the clear-campaign toast.
template <class Open>
void AboveCampaign(int gate, Open open) {
    // The comparison is strict: with gate 150, level 150 still gets the toast and 151 opens.
    if (StaticData::m_LastCampaignLevelId > gate)
        open();
    else
        Toast::ShowToast(Utils::GetTextRequireClearCampagin(gate));
}

// Reads a missing entry as 0, so replies shorter than expected need no size check at each use.
int64_t ValueAt(const std::vector<int64_t>& values, size_t index) {
    return index < values.size() ? values[index] : 0;
}

// True when a vector from index first on has value 1 at position at.
bool AnyFlag(const pbdson::ListCommonVector& list, size_t first, size_t at) {
    const auto& vectors = list.aVector();
    // Starting at first lets a caller skip leading vectors that are not rows; a list with nothing
    // from there on gives false.
    for (size_t i = first; i < vectors.size(); ++i)
        if (ValueAt(vectors[i].aLong(), at) == 1) return true;
    return false;
}

// Handles both directions, so a flag that has dropped to false also takes its notice away.
void SetNotify(int id, bool on) {
    NotificationManager& notices = NotificationManager::Instance();
    if (on)
        notices.EnableNotifyId(id);
    else
        notices.RemoveNotifyId(id);
}

}  // namespace

// ---- Bottom bar

PanelHome2Bottom::PanelHome2Bottom() = default;
// Defined here because destroying a unique_ptr to ActionRepeatTimer needs the complete type, which
// this file includes.
PanelHome2Bottom::~PanelHome2Bottom() = default;

void PanelHome2Bottom::Start() {
    m_TimerCheckBag =
        std::make_unique<ActionRepeatTimer>(kBagCheckInterval, [self = engine::Ref<PanelHome2Bottom>(this)] {
            if (self && self->m_GoNotifyBag)
                self->m_GoNotifyBag->SetActive(PlayerInventory::GetInstance().HasShardToMerge());
        });
    // Runs the check once right away, so the dot does not wait a full kBagCheckInterval for its
    // first value.
    m_TimerCheckBag->CallTheDelegate();
}

void PanelHome2Bottom::Update() {
    // The timer advances only through this call, so the bag check rests while the panel is not
    // updated.
    if (m_TimerCheckBag) m_TimerCheckBag->UpdateTimer(engine::Time::deltaTime());
}

void PanelHome2Bottom::ButtonCampaignClick() { HubEntries::Scene("CampaignScene"); }
void PanelHome2Bottom::ButtonHeroesClick() { HubEntries::Scene("HeroListNewScene"); }
void PanelHome2Bottom::ButtonBagClick() { HubEntries::Scene("ItemListScene"); }
void PanelHome2Bottom::ButtonMonsterClick() {
    AboveCampaign(150, [] { HubEntries::Scene("MonsterScene"); });
}
void PanelHome2Bottom::ButtonGuildClick() {
    // Loads no scene: above the gate, the click only asks the server for the guild status.
    AboveCampaign(61, [] {
        if (auto sender = Sender()) sender->GuildGetStatus();
    });
}
void PanelHome2Bottom::ButtonSummonOrbClick() {
    AboveCampaign(59, [] { HubEntries::Scene("SummonOrbScene"); });
}
void PanelHome2Bottom::ButtonFuseClick() { HubEntries::Scene("FusingHeroScene"); }
void PanelHome2Bottom::ButtonAltarClick() { HubEntries::Scene("AltarScene"); }
void PanelHome2Bottom::ButtonForgeClick() {
    const auto& quest = homeScene ? homeScene->currentQuest : nullptr;
    // Quest 14 or an earlier one still being current blocks the forge; from quest 15 on it opens.
    // With no home scene or no current quest there is no block either.
    if (quest && quest->m_QuestId < 15) {
        auto quest14 = DbManager::GetInstance().GetHomeQuest(14);
        const std::string head = Constants::DEFAULT_LANGUAGE == Language::VI
                                     ? "Yêu cầu hoàn thành nhiệm vụ \n"
                                     : "Requires complete quest \n";
        // The quest title is looked up only for the message; when quest 14 is not found the toast
        // ends after "14. ".
        Toast::ShowToast(head + "14" + ". " + (quest14 ? quest14->m_Title : std::string()));
        return;
    }
    HubEntries::Scene("ForgeScene");
}

// ---- Bottom-left group

void PanelHome2BottomLeft::Start() {
    MonoEventHandler::Start();
    // The four replies arrive later, in any order, through ProcessKEvent; until then the flags
    // keep their initial values.
    if (auto sender = Sender()) {
        sender->DailyQuestStatus();
        sender->FriendStatus();
        sender->InviteFriendStatus();
        sender->ChallengeStatus();
    }
}

// Copies the flags to the notification manager every frame, so ProcessKEvent only has to change a
// flag. The friend icon stays off until a friend book exists, which ReadFriendStatus creates if
// needed.
void PanelHome2BottomLeft::Update() {
    SetNotify(NotificationManager::ID_NOTIFY_QUEST, isCompleteQuest);
    SetNotify(NotificationManager::ID_NOTIFY_INVITE_FRIEND, isInviteFriendHasReward);
    SetNotify(NotificationManager::ID_NOTIFY_CHALLENGES, isCompleteChallenges);
    const auto& book = GameContext::GetIntance().m_UserFriend;
    if (m_GoIconNotifyFriend) m_GoIconNotifyFriend->SetActive(book && book->haveReqApply);
}

void PanelHome2BottomLeft::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    switch (eventId) {
        // Vector 0 is skipped, and any later vector with 1 at position 1 raises the flag: {..},
        // {7, 0}, {8, 1} does so through its last vector. A status reply only raises the flag; the
        // collect reply below lowers it.
        case kDailyQuestStatus:
            if (auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
                list && AnyFlag(*list, 1, 1))
                isCompleteQuest = true;
            break;
        case kDailyQuestCollect:
            isCompleteQuest = false;
            break;
        // Unlike the daily quests, the rows start at vector 0 here.
        case kChallengesStatus:
            if (auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
                list && AnyFlag(*list, 0, 1))
                isCompleteChallenges = true;
            break;
        case kChallengesCollect:
            isCompleteChallenges = false;
            break;
        // Here the flag sits at position 0 of each row, and vector 0 is again skipped.
        case kInviteFriendStatus:
            if (auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
                list && AnyFlag(*list, 1, 0))
                isInviteFriendHasReward = true;
            break;
        case kInviteFriendReceive:
            isInviteFriendHasReward = false;
            break;
        // This reply is a single vector, not a list; one that cannot be parsed leaves the friend
        // data as it was.
        case kFriendStatus:
            if (auto vector = NetworkController::ParsePb<pbdson::CommonVector>(data))
                ReadFriendStatus(vector->aLong());
            break;
        default:
            break;
    }
}

// Copies the reply by position: 0 goes to the context, 1 to 7 to the friend book, and 8 onwards is
// the team. An empty reply changes nothing.
void PanelHome2BottomLeft::ReadFriendStatus(const std::vector<int64_t>& values) {
    if (values.empty()) return;
    // A shorter reply than the eight values reads the missing ones as 0.
    GameContext& context = GameContext::GetIntance();
    context.m_Heart = values[0];
    // An existing book is updated in place, so others holding the pointer see the new values.
    if (!context.m_UserFriend) context.m_UserFriend = std::make_shared<UserFriendModel>();
    UserFriendModel& book = *context.m_UserFriend;
    book.limitFriend = static_cast<int>(ValueAt(values, 1));
    book.numberStamina = static_cast<int>(ValueAt(values, 2));
    book.maxnumberStamina = static_cast<int>(ValueAt(values, 3));
    book.timeCountdownStamina = TimeStruct(ValueAt(values, 4));
    book.timeRefreshStamina = ValueAt(values, 5);
    book.haveReqApply = ValueAt(values, 6) > 0;
    book.haveScout = ValueAt(values, 7) > 0;
    // A reply of eight values or fewer carries no team, and the previous one is kept.
    if (values.size() >= 9) {
        book.team.clear();
        for (size_t i = 8; i < values.size(); ++i) book.team.push_back(static_cast<int>(values[i]));
        // A team of seven is stored as sent; otherwise one 0 is appended. A reply of 14 values
        // holds six team entries, and the 0 makes seven.
        if (book.team.size() != 7) book.team.push_back(0);
    }
}

void PanelHome2BottomLeft::ButtonAchievementClick() { PopupMasteringHero::ShowUp(); }
void PanelHome2BottomLeft::ButtonChatClick() { PopupChatNew::ShowUp(); }

// ---- Bottom-right group

void PanelHome2BottomRight::Start() {
    MonoEventHandler::Start();
    // The status is requested only while the stored level id is 1; with another id no request goes
    // out.
    if (StaticData::m_LastCampaignLevelId == 1)
        if (auto sender = Sender()) sender->CampaignStatus();
    if (m_ButtonVillage)
        m_ButtonVillage->SetActive(DbManager::GetInstance().IsFunctionOpen(kFunctionVillage));
}

void PanelHome2BottomRight::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != kCampaignStatus) return;
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    // Protects the access to the first vector below and keeps the stored level when the reply is
    // unreadable or empty.
    if (!list || list->aVector().empty()) return;
    // The level id is at position 1 of the first vector: {3, 151} stores 151, which passes a gate
    // of 150. A vector with fewer than two entries stores 0.
    StaticData::m_LastCampaignLevelId = static_cast<int>(ValueAt(list->aVector()[0].aLong(), 1));
}

// Goes through the gateway, whose unlock check comes first; the bottom bar's scene buttons use
// HubEntries::Scene, which has no such check.
void PanelHome2BottomRight::ButtonWordClick() { HubEntries::Go(GateWayID::WorldScene); }
void PanelHome2BottomRight::ButtonFuseClick() { HubEntries::Go(GateWayID::FusingHeroScene); }
void PanelHome2BottomRight::ButtonLandClick() {
    // Level 221 itself is enough here, whereas AboveCampaign asks for a level beyond its gate. The
    // gateway's own check still follows.
    if (StaticData::m_LastCampaignLevelId < 221) {
        Toast::ShowToast(Utils::GetTextRequireClearCampagin(221));
        return;
    }
    HubEntries::Go(GateWayID::VillageScene);
}
void PanelHome2BottomRight::ButtonAltarClick() { Toast::ShowToast(HubEntries::ComingSoonText()); }
void PanelHome2BottomRight::ButtonForgeClick() { HubEntries::Go(GateWayID::ForgeScene); }

// ---- Centre

void PanelHome2Center::ButtonLuckySpinClick() { HubEntries::Go(GateWayID::LuckySpinScene); }

// ---- Left group

void PanelHome2Left::ButtonMailClick() { PopupMailBox::ShowUp(); }
void PanelHome2Left::ButtonFriendClick() { PopupFriendController::ShowYourself(0); }
void PanelHome2Left::ButtonChatClick() { PopupChatNew::ShowUp(); }
void PanelHome2Left::ButtonFeedbackClick() {
    PopupTextInput* popup = PopupTextInput::ShowUp(kFeedbackMinLength);
    // No popup means there is nothing to attach the callback to.
    if (!popup) return;
    popup->SetActionCallback(I2LanguagesHelper::GetTranslation("LBL_FEED_BACK_2"),
                             I2LanguagesHelper::GetTranslation("LBL_SEND"), [](const std::string& text) {
                                 // The sender is fetched when the text is submitted, not when the
                                 // popup opens, so it is the one current at that moment.
                                 if (auto sender = Sender()) sender->SendFeedback(text);
                             });
}
// Hides the whole button group at once; nothing in this panel's code shows it again.
void PanelHome2Left::TurnOffForTutorial() {
    if (m_GoGroupButton) m_GoGroupButton->SetActive(false);
}

// ---- Top-right group

void PanelHome2TopRight::Awake() {
    if (btnTest) btnTest->SetActive(false);
}

// Raises the flag on either kind of pause event, whatever the argument says; OpenCommunityPage
// reads and clears it.
void PanelHome2TopRight::OnApplicationPause(bool /*paused*/) { _leftApp = true; }

void PanelHome2TopRight::ButtonMailClick() { PopupMailBox::ShowUp(); }
void PanelHome2TopRight::ButtonFriendClick() { PopupFriendController::ShowYourself(0); }
void PanelHome2TopRight::ButtonFacebookClick() { StartCoroutine(OpenCommunityPage()); }
void PanelHome2TopRight::OnButtonBossClick() { HubEntries::Scene("SampleScene"); }

// Tries the app link first and falls back to the web page. If the link opened another app, this
// one was paused within the one second wait and _leftApp is set; if the flag is still false, the
// link is taken to have had no effect and the web address is opened.
engine::Routine PanelHome2TopRight::OpenCommunityPage() {
    const std::string pageId =
        Constants::DEFAULT_LANGUAGE == Language::VI ? MiscData::m_FbFanpageId : MiscData::m_FbFanpageIdGlobal;
    engine::Application::OpenURL(kAppLinkPrefix + pageId);
    co_await engine::WaitForSeconds{1};
    if (_leftApp)
        _leftApp = false;
    else
        engine::Application::OpenURL(kWebLinkPrefix + pageId);
}
