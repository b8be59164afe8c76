/*
 * Keeps the guild hall in step with two sources: guild replies, which ShowGuild turns into the
 * guild's card, a cached clan and a sorted member list, and notification ids, which a timer polls
 * to switch the dots and the roll call buttons. Clicks send a request or open another popup, and
 * changes to the guild are drawn when a new guild reply passes through ProcessKEvent. Editing, the
 * activity log and the member manager work from the cached data, so they show the state of the
 * last reply. The officers' buttons are decided once, in Start, from the role in GameContext.
 */
#include "guild/PopupGuildHall.h"

#include "arena/PopupPlayerInfoNew.h"
#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/NotificationManager.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/PlayerText.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/ButtonTmp.h"
#include "guild/ButtonGuildAvatar.h"
#include "guild/GuildActivity.h"
#include "guild/GuildTemplates.h"
#include "guild/PopupEditGuild.h"
#include "guild/PopupGuildActivities.h"
#include "guild/PopupGuildApplication.h"
#include "guild/PopupGuildManageMember.h"
#include "heroes/PlayerAvatar.h"
#include "home/PopupSendMail.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "requests/LineupType.h"
#include "startup/PopupTextInput.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"

// Empty until a hall has run Start and replaced by each later one, so test it before use.
engine::Ref<PopupGuildHall> PopupGuildHall::Instance;

namespace {

constexpr engine::Vec2 kContentSize{980, 640};
constexpr engine::Vec2 kCellSize{560, 96};

// An unbound reference is skipped, here and in SetText below, so callers can update nodes without
// a check of their own.
void SetActive(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// A red dot at position: something waits there.
void DotChild(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position) {
    // The position is captured by value, so the lambda does not depend on this call's argument
    // staying alive.
    parent.Child(name, [position](engine::TreeBuilder& dot) {
        DialogTemplates::Centred(dot, position, {24, 24});
        Faces::Add(dot, Faces::kDot);
    });
}

// Decides both the role colour in member rows and which buttons Start leaves visible, so a change
// here affects both.
bool IsOfficer(GuildRole role) { return role == GuildRole::CO_LEADER || role == GuildRole::LEADER; }

// For code that has no m_DataSender, such as the menu panel and its callbacks. The pointer may be
// null and is fetched anew for each use, not stored.
DataSender* Sender() { return GameContext::GetIntance().dataSender.get(); }

}  // namespace

// ---- CellGuildMember

void CellGuildMember::ShowRole(engine::Text* label, GuildRole role) {
    // The colour is set for officers and for others alike, so a label that is reused for another
    // member never keeps the earlier colour.
    if (!label) return;
    label->SetText(GuildMemberInfo::GetGuildRoleText(role));
    label->SetColor(IsOfficer(role) ? kOfficerColour : kCrewColour);
}

void CellGuildMember::ShowBackground(engine::Image* image, int userId) {
    if (!image) return;
    // Both cases load a sprite, so a row refilled with another member loses the own-row
    // background.
    const bool own = userId == GameContext::GetIntance().m_UserId;
    image->SetSprite(engine::Resources::Load<engine::Sprite>(own ? kOwnRow : kOtherRow));
}

void CellGuildMember::SetData(const GuildMemberInfo& info) {
    // The copy is kept for OnClick, which needs the user id long after this call has returned.
    m_MemberInfo = info;
    if (m_PlayerAvatar) {
        m_PlayerAvatar->SetAvatar(info.m_TypeAvatar, info.m_AvatarId, info.m_Level);
        m_PlayerAvatar->SetAvatarFrame(info.m_AvatarFrameId);
    }
    // Names written by players go through PlayerText::SetPlain, as the guild's name and motto do
    // in ShowGuild; the role and online texts are set directly.
    PlayerText::SetPlain(m_TextPlayername.get(), info.m_PlayerName);
    ShowRole(m_TextRole.get(), info.m_Role);
    if (m_TextOnline) {
        m_TextOnline->SetText(info.GetStrOnlineTime());
        m_TextOnline->SetColor(info.IsOnline() ? kOnline : kOffline);
    }
    ShowBackground(m_ImageCellBgr.get(), info.m_UserId);
}

void CellGuildMember::OnClick() {
    PopupPlayerInfoNew* profile = PopupPlayerInfoNew::ShowUp(m_MemberInfo.m_UserId, LineupType::GUILD_BOSS);
    if (!profile) return;
    // The button's callback holds the number and not this cell, since the row may show another
    // member, or be gone, by the time the mail button is pressed.
    const int64_t userId = m_MemberInfo.m_UserId;
    profile->SetAction({ButtonTmp(ButtonTmp::YELLOW, I2LanguagesHelper::GetTranslation("LBL_SEND_MSG"),
                                  [userId] { PopupSendMail::ShowUp(userId, true); })});
}

void CellGuildMember::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kCellSize);
        // Image, button and cell behaviour sit on the row's root object, so the tap area is the
        // whole row and not one of its labels.
        b.Add<engine::Image>().Add<engine::Button>().Add<CellGuildMember>();
        b.Ref(&CellGuildMember::m_ImageCellBgr, "")
            .Ref(&CellGuildMember::m_PlayerAvatar, "PlayerAvatar")
            .Ref(&CellGuildMember::m_TextPlayername, "TextPlayername")
            .Ref(&CellGuildMember::m_TextRole, "TextRole")
            .Ref(&CellGuildMember::m_TextOnline, "TextOnline");
        PlayerAvatar::BuildChild(b, "PlayerAvatar/", {-220, 0}, 80);
        TextChild(b, "TextPlayername", {-20, 18}, {280, 34}, 24);
        TextChild(b, "TextRole", {-20, -22}, {280, 30}, 20);
        // Two lines: a time of days and hours ago may wrap.
        TextChild(b, "TextOnline", {190, 0}, {180, 60}, 20);
        FrameTemplates::BindClick(b, "", &CellGuildMember::OnClick);
    });
}

// ---- PanelGuildManagerMenu

void PanelGuildManagerMenu::ShowMenu() {
    // The panel has a dot of its own, apart from the hall's field of the same name. It is
    // refreshed here, each time the menu opens, and not by the hall's timer.
    SetActive(m_GoNotifyApplication, NotificationManager::Instance().ContainsNotifyId(
                                         NotificationManager::ID_NOTIFY_GUILD_APPLICATION_WAIT_APPROVAL));
    sceneObject()->SetActive(true);
}

// Switches off the whole panel object with its buttons. It serves as the starting state in Start,
// as the first step of each menu choice and as the click on the panel's background.
void PanelGuildManagerMenu::HideMenu() { sceneObject()->SetActive(false); }

void PanelGuildManagerMenu::ApplicationClick() {
    HideMenu();
    // Opening the applications counts as having seen them. The hall's own dot goes out at the next
    // poll, up to kNotifyInterval later.
    NotificationManager::Instance().RemoveNotifyId(
        NotificationManager::ID_NOTIFY_GUILD_APPLICATION_WAIT_APPROVAL);
    PopupGuildApplication* popup = PopupGuildApplication::ShowUp();
    if (!popup) return;
    // The callback captures nothing: it looks up the sender and the guild id when it runs, so it
    // does not need this panel to be alive. The reply comes back to the hall as GUILD_REQUEST_INFO
    // and redraws the member list.
    popup->m_GuildApplicationProcessedCb = [] {
        if (DataSender* sender = Sender()) sender->GuildRequestInfo(GameContext::GetIntance().m_GuildId);
    };
}

void PanelGuildManagerMenu::MailClick() {
    HideMenu();
    // The minimum of 10 is handed to the input popup; the callback below does not measure the text
    // again.
    PopupTextInput* input = PopupTextInput::ShowUp(PopupGuildHall::kMailMinLength);
    if (!input) return;
    input->SetActionCallback(I2LanguagesHelper::GetTranslation("MSG_SUBMIT_TO_MEMBER") + " ",
                             I2LanguagesHelper::GetTranslation("LBL_SEND"), [](const std::string& text) {
                                 if (DataSender* sender = Sender()) sender->GuildSendMailMember(text);
                                 Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_SEND_SUCCESS"));
                             });
}

// ---- PopupGuildHall

PopupGuildHall* PopupGuildHall::ShowUp() { return ShowPopup<PopupGuildHall>(kTemplatePath); }

void PopupGuildHall::Start() {
    BasePopup::Start();
    // A later hall takes over the static reference from an earlier one.
    Instance = engine::Ref<PopupGuildHall>(this);
    // Set before RequestInfo below, so the filler is known when the first guild reply delivers
    // rows. It expects items that hold GuildMemberInfo, which is what ShowGuild puts in.
    if (m_PoolMembers)
        m_PoolMembers->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go->Get<CellGuildMember>();
            const auto* info = item.As<GuildMemberInfo>();
            if (cell && info) cell->SetData(*info);
        });
    // The role is read once. Nothing in this class shows these buttons again, so a promotion while
    // the hall is open takes effect the next time it starts. m_GoBtnProcessApplication is the
    // button that opens the manager menu, so hiding it also closes the way to applications and
    // mail.
    if (!IsOfficer(GameContext::GetIntance().m_GuildRole)) {
        SetActive(m_GoBtnEditInfo, false);
        SetActive(m_GoBoxEditMember, false);
        SetActive(m_GoBtnProcessApplication, false);
    }
    SetActive(m_GoNotifyApplication, false);
    SetActive(m_GoNotifyRollCall, false);
    if (m_ManagerMenu) m_ManagerMenu->HideMenu();
    // The callback holds a Ref and tests it on each run instead of using a bare this.
    engine::Ref<PopupGuildHall> self(this);
    m_TimerNotification = std::make_unique<ActionRepeatTimer>(kNotifyInterval, [self] {
        if (self) self->UpdateNotification();
    });
    // Sets the true state at once; otherwise the dots and roll call buttons would wait for the
    // first timer interval.
    UpdateNotification();
    // The card and the member list get their contents only when this reply arrives.
    RequestInfo();
    After(kOpenSoundDelay, [] { SoundManager::GetInstance().PlaySound("_Sfx/window_open"); });
}

void PopupGuildHall::Update() {
    // The timer moves only by the frame time passed in here. It is created in Start, hence the
    // null test for a frame before that.
    if (m_TimerNotification) m_TimerNotification->UpdateTimer(engine::Time::deltaTime());
}

// Brings the dots in line with NotificationManager. It runs on every timer tick and may be called
// at any time, because it derives each state anew and keeps nothing.
void PopupGuildHall::UpdateNotification() {
    const NotificationManager& dots = NotificationManager::Instance();
    SetActive(m_GoNotifyApplication,
              dots.ContainsNotifyId(NotificationManager::ID_NOTIFY_GUILD_APPLICATION_WAIT_APPROVAL));
    // One id drives three nodes: while the roll call is open, the active button and its dot show;
    // afterwards the done button takes their place. Exactly one of the two buttons is meant to be
    // visible.
    const bool rollCall = dots.ContainsNotifyId(NotificationManager::ID_NOTIFY_GUILD_ROLL_CALL);
    SetActive(m_GoButtonRollCall, rollCall);
    SetActive(m_GoNotifyRollCall, rollCall);
    SetActive(m_GoButtonRollCallIa, !rollCall);
}

// The common way to refresh the hall, used on opening, after a roll call and after an edit. The
// guild id is read at each call, and the answer is drawn by ShowGuild.
void PopupGuildHall::RequestInfo() {
    if (m_DataSender) m_DataSender->GuildRequestInfo(GameContext::GetIntance().m_GuildId);
}

void PopupGuildHall::ShowGuild(const pbdson::ClanInfor& clan) {
    // Stored whole, because EditInfoClick and ActivityClick read it later; until the first reply
    // it is empty.
    m_ClanInfo = clan;
    SetText(m_TextGuildId, "ID: " + std::to_string(clan.id()));
    // Members against capacity, for example "12/30".
    SetText(m_TextNumMember, std::to_string(clan.numberMember()) + "/" + std::to_string(clan.maxMember()));
    PlayerText::SetPlain(m_TextGuildName.get(), clan.name());
    if (m_ButtonAvatar) m_ButtonAvatar->SetAvatar(clan.avatar());
    PlayerText::SetPlain(m_TextMotto.get(), clan.status());
    SetText(m_TextGuildLevel, std::to_string(clan.level()));
    // The label shows the raw numbers and the bar their fraction: 450 of 1200 reads "450/1200" and
    // fills the bar to 0.375. The division is done in double, since whole numbers would give 0
    // until the step is complete.
    SetText(m_TextProgess, std::to_string(clan.exp()) + "/" + std::to_string(clan.maxExp()));
    // A level without a next step (maxExp 0 or less) shows an empty bar.
    if (m_SliderLevelProgress)
        m_SliderLevelProgress->SetValueWithoutNotify(
            clan.maxExp() > 0
                ? static_cast<float>(static_cast<double>(clan.exp()) / static_cast<double>(clan.maxExp()))
                : 0.f);
    // Written back to the shared context, so code that reads the flag there gets the one from this
    // reply, also after an edit.
    GameContext::GetIntance().m_GuildFlagId = clan.avatar();
    // Built anew from each reply, so members who have left drop out without any comparison with
    // the old list.
    m_LstMemberInfo = GuildMemberInfo::FromClan(clan, GameContext::GetIntance().m_GuildRole, true);
    engine::Debug::Log("------ Num clan memer: " + std::to_string(m_LstMemberInfo.size()));
    // Must come before the rows are made, since they take over this order. ManageMemberClick
    // passes on the same sorted list.
    GuildRules::SortHall(m_LstMemberInfo);
    // Comes after the caching above, so the member manager still has its list when no pool is
    // bound.
    if (!m_PoolMembers) return;
    std::vector<PoolItem> rows(m_LstMemberInfo.begin(), m_LstMemberInfo.end());
    m_PoolMembers->setAdapter(rows, true);
}

void PopupGuildHall::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::GUILD_REQUEST_INFO:
            // A reply that can't be parsed leaves the hall showing its last state.
            if (auto clan = NetworkController::ParsePb<pbdson::ClanInfor>(data)) ShowGuild(*clan);
            break;
        case DataSender::GUILD_ROLL_CALL:
            OnRollCall(data);
            break;
        case DataSender::GUILD_QUIT:
            // The payload is not read; the arrival of the event is what triggers leaving.
            OnQuit();
            break;
        default:
            break;
    }
}

// Changes nothing on screen. The button stays active until OnRollCall handles the reply.
void PopupGuildHall::RollCallClick() {
    if (m_DataSender) m_DataSender->GuildRollCall();
}

// Reads the reply by position: index 2 is the number of the roll call item, and the reward starts
// at index 4. For {0, 0, 5, 0, 7, 300} the item count is 5 and the reward list is {7, 300}.
void PopupGuildHall::OnRollCall(const engine::Bytes* data) {
    auto v = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!v) return;
    engine::Debug::Log("-------- Data guild roll call");
    const auto& numbers = v->aLong();
    std::vector<int64_t> reward;
    // The size test keeps begin() + 4 within the list. With four numbers or fewer the reward stays
    // empty and is still passed on.
    if (numbers.size() > 4) reward.assign(numbers.begin() + 4, numbers.end());
    auto bonus = BonusModel::ParseBonusReceived(reward, true);
    // Without a bonus no effect is shown, but the refresh below still runs, so the button changes
    // state either way.
    if (bonus) {
        // The roll call item is not part of the reward list, so it is added as an extra before the
        // effect opens. Its m_Number is overwritten with this reply's count. If the item isn't
        // found, the effect shows the rest of the bonus.
        if (auto item = DbManager::GetInstance().GetItemConsumableCopy(kRollCallItemKey)) {
            item->m_Number = Utils::GetListValue(numbers, 2);
            bonus->m_LstObjectModelExtra.emplace_back(item);
        }
        PopupShowBonusEffect::ShowUp(bonus);
    }
    RequestInfo();
    // The id must go before UpdateNotification; in the other order the active button and its dot
    // would stay until the next timer tick.
    NotificationManager::Instance().RemoveNotifyId(NotificationManager::ID_NOTIFY_GUILD_ROLL_CALL);
    UpdateNotification();
}

void PopupGuildHall::ActivityClick() {
    // Shows the log from the last guild reply without a new request. Before the first reply the
    // popup opens with an empty list.
    PopupGuildActivities::ShowUp(
        GuildActivity::FromTexts(m_ClanInfo ? m_ClanInfo->activityLog() : std::vector<std::string>{}));
}

void PopupGuildHall::QuitClick() {
    // The question may still be open when the hall has gone, so the callback tests its Ref. The
    // request is sent only from the accept button; the hall itself reacts later, in OnQuit.
    engine::Ref<PopupGuildHall> self(this);
    PopupMessage::ShowUp(
        I2LanguagesHelper::GetTranslation("MSG_NOTI_QUIT_CLAN"),
        I2LanguagesHelper::GetTranslation("ACTION_ACCEPT"),
        [self] {
            if (self && self->m_DataSender) self->m_DataSender->GuildQuit();
        },
        I2LanguagesHelper::GetTranslation("ACTION_NO"));
}

// Runs on the server's reply and not on the click, so a request that gets no answer leaves the
// player in the hall with the guild id unchanged.
void PopupGuildHall::OnQuit() {
    ClosePopup();
    // Cleared before the world scene is loaded, so code started by that load does not find the old
    // guild id.
    GameContext::GetIntance().m_GuildId = -1;
    Utils::LoadWorldScene(PopupId::PopupNone);
    Utils::ResetInforHero();
}

void PopupGuildHall::EditInfoClick() {
    // The editor is filled with the current name, flag and motto, so nothing opens until a guild
    // reply has supplied them.
    if (!m_ClanInfo) return;
    PopupEditGuild* popup =
        PopupEditGuild::ShowUp(m_ClanInfo->name(), m_ClanInfo->avatar(), m_ClanInfo->status());
    if (!popup) return;
    engine::Ref<PopupGuildHall> self(this);
    // A successful edit is not copied into the labels; the hall asks for the guild again and
    // redraws from the reply.
    popup->m_EditSuccessCb = [self] {
        if (self) self->RequestInfo();
    };
}

// Hands over the members as of the last reply, in the hall's order; before the first reply the
// list is empty.
void PopupGuildHall::ManageMemberClick() { PopupGuildManageMember::ShowUp(m_LstMemberInfo); }

void PopupGuildHall::MenuClick() {
    if (m_ManagerMenu) m_ManagerMenu->ShowMenu();
}

void PopupGuildHall::HelpClick() { PopupHelp::showYourselfWithKey("help_guild_hall"); }

void PopupGuildHall::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupGuildHall::RegisterTemplate() {
    using namespace DialogTemplates;
    // Registers the row template that the list in this dialog refers to by its path.
    CellGuildMember::RegisterTemplate();
    RegisterDialog<PopupGuildHall>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            const std::string info = "Content/BoxInfo/";
            // The paths are plain strings that must match the child names built in the second
            // lambda, so a node has to be renamed in both places, and in the clicks and captions
            // too. The compiler won't notice a mismatch.
            b.Ref(&PopupGuildHall::m_PoolMembers, "Content/ListMember")
                .Ref(&PopupGuildHall::m_TextGuildName, info + "TextGuildName")
                .Ref(&PopupGuildHall::m_TextGuildId, info + "TextGuildId")
                .Ref(&PopupGuildHall::m_TextNumMember, info + "TextNumMember")
                .Ref(&PopupGuildHall::m_TextMotto, info + "TextMotto")
                .Ref(&PopupGuildHall::m_TextGuildLevel, info + "TextGuildLevel")
                .Ref(&PopupGuildHall::m_SliderLevelProgress, info + "SliderLevel")
                .Ref(&PopupGuildHall::m_TextProgess, info + "TextProgress")
                .Ref(&PopupGuildHall::m_ButtonAvatar, info + "ButtonAvatar")
                .Ref(&PopupGuildHall::m_GoButtonRollCall, "Content/ButtonRollCall")
                .Ref(&PopupGuildHall::m_GoNotifyRollCall, "Content/NotifyRollCall")
                .Ref(&PopupGuildHall::m_GoButtonRollCallIa, "Content/ButtonRollCallDone")
                .Ref(&PopupGuildHall::m_GoBtnEditInfo, "Content/ButtonEdit")
                .Ref(&PopupGuildHall::m_GoBoxEditMember, "Content/ButtonManage")
                .Ref(&PopupGuildHall::m_GoBtnProcessApplication, "Content/ButtonMenu")
                .Ref(&PopupGuildHall::m_GoNotifyApplication, "Content/NotifyApplication")
                .Ref(&PopupGuildHall::m_ManagerMenu, "Content/PanelManagerMenu");
            FrameTemplates::BindClick(b, "Content/ButtonRollCall", &PopupGuildHall::RollCallClick);
            FrameTemplates::BindClick(b, "Content/ButtonActivity", &PopupGuildHall::ActivityClick);
            FrameTemplates::BindClick(b, "Content/ButtonQuit", &PopupGuildHall::QuitClick);
            FrameTemplates::BindClick(b, "Content/ButtonEdit", &PopupGuildHall::EditInfoClick);
            FrameTemplates::BindClick(b, "Content/ButtonManage", &PopupGuildHall::ManageMemberClick);
            FrameTemplates::BindClick(b, "Content/ButtonMenu", &PopupGuildHall::MenuClick);
            FrameTemplates::BindClick(b, "Content/ButtonHelp", &PopupGuildHall::HelpClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupGuildHall::ButtonCloseClick);
            // The panel object is itself a button, so a tap on it beside the two choices closes
            // the menu.
            FrameTemplates::BindClick(b, "Content/PanelManagerMenu", &PanelGuildManagerMenu::HideMenu);
            FrameTemplates::BindClick(b, "Content/PanelManagerMenu/ButtonApplication",
                                      &PanelGuildManagerMenu::ApplicationClick);
            FrameTemplates::BindClick(b, "Content/PanelManagerMenu/ButtonMail",
                                      &PanelGuildManagerMenu::MailClick);
            // Both roll call buttons use the same key, so they read alike and differ only in which
            // one UpdateNotification shows. The close button has no entry because it is built as a
            // glyph without a caption.
            const std::pair<const char*, const char*> captions[] = {
                {"Content/ButtonRollCall/Text", "LBL_GUILD_ROLL_CALL"},
                {"Content/ButtonRollCallDone/Text", "LBL_GUILD_ROLL_CALL"},
                {"Content/ButtonActivity/Text", "LBL_GUILD_ACTIVITY"},
                {"Content/ButtonQuit/Text", "LBL_GUILD_QUIT"},
                {"Content/ButtonEdit/Text", "LBL_GUILD_EDIT"},
                {"Content/ButtonManage/Text", "LBL_GUILD_MANAGE"},
                {"Content/ButtonMenu/Text", "LBL_GUILD_MENU"},
                {"Content/ButtonHelp/Text", "LBL_HELP"},
                {"Content/PanelManagerMenu/ButtonApplication/Text", "LBL_GUILD_APPLICATIONS"},
                {"Content/PanelManagerMenu/ButtonMail/Text", "LBL_GUILD_MAIL"},
            };
            for (const auto& [path, key] : captions) FrameTemplates::BindCaption(b, path, key);
        },
        [](engine::TreeBuilder& c) {
            c.Child("BoxInfo", [](engine::TreeBuilder& box) {
                box.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-320, 40}, {300, 440});
                ButtonGuildAvatar::BuildChild(box, "ButtonAvatar", {0, 150}, 120);
                TextChild(box, "TextGuildName", {0, 70}, {280, 36}, 26);
                TextChild(box, "TextGuildId", {0, 35}, {280, 30}, 20);
                TextChild(box, "TextNumMember", {0, 5}, {280, 30}, 20);
                TextChild(box, "TextGuildLevel", {0, -25}, {280, 30}, 22);
                box.Child("SliderLevel", [](engine::TreeBuilder& s) {
                    s.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {260, 22});
                    s.Add<engine::Slider>();
                });
                TextChild(box, "TextProgress", {0, -90}, {280, 30}, 20);
                TextChild(box, "TextMotto", {0, -150}, {280, 80}, 20);
            });
            // The list takes its full path, while the buttons below take only their name. A height
            // of 460 has room for at most four whole rows of 96 (384), so longer lists have to
            // scroll.
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListMember", {150, 20}, {kCellSize.x, 460},
                                                  kCellSize, CellGuildMember::kTemplatePath);
            // Both roll call buttons share one place and size, so the change from open to done
            // looks like one button changing state.
            ButtonChild(c, "ButtonRollCall", {-380, -260}, {170, 64}, "Text");
            ButtonChild(c, "ButtonRollCallDone", {-380, -260}, {170, 64}, "Text");
            // The dot sits just inside its button's top right corner: the button reaches to -380 +
            // 85 = -295 and -260 + 32 = -228, and the dot is centred at {-300, -232}. It is a
            // sibling and not a child, so it has to be switched on and off separately, and moved
            // by hand when the button moves.
            DotChild(c, "NotifyRollCall", {-300, -232});
            ButtonChild(c, "ButtonActivity", {-200, -260}, {170, 64}, "Text");
            ButtonChild(c, "ButtonQuit", {-20, -260}, {170, 64}, "Text");
            ButtonChild(c, "ButtonEdit", {160, -260}, {170, 64}, "Text");
            ButtonChild(c, "ButtonManage", {340, -260}, {170, 64}, "Text");
            ButtonChild(c, "ButtonMenu", {340, 280}, {150, 56}, "Text");
            DotChild(c, "NotifyApplication", {410, 304});
            ButtonChild(c, "ButtonHelp", {-440, 290}, {56, 56}, "Text");
            // A size smaller, so the caption fits the small button in both languages.
            c.Link("Content/ButtonHelp/Text", [](engine::SceneObject* target) {
                // The size is changed on the finished label. The return value reports whether a
                // Text was found there.
                auto* text = target->Get<engine::Text>();
                if (text) text->SetFontSize(20);
                return text != nullptr;
            });
            GuildTemplates::GlyphButton(c, "ButtonClose", {460, 290}, {56, 56}, Faces::kClose);
            c.Child("PanelManagerMenu", [](engine::TreeBuilder& m) {
                // Anchors from {0, 0} to {1, 1} with no extra size stretch the panel over its
                // whole parent, so its background covers the hall while the menu is open.
                m.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                m.Add<engine::Image>([](engine::Image& i) {
                     // Black at 0.3 opacity dims the hall but leaves it readable behind the menu.
                     i.SetColor({0, 0, 0, 0.3f});
                 })
                    .Add<engine::Button>()
                    .Add<PanelGuildManagerMenu>();
                // The path starts at "Content" although the field belongs to the panel being built
                // here, in line with the bindings in the first lambda.
                m.Ref(&PanelGuildManagerMenu::m_GoNotifyApplication,
                      "Content/PanelManagerMenu/NotifyApplication");
                // The officers' choices open in the top row, left of their button, where they cover
                // neither the member list nor the guild's card.
                ButtonChild(m, "ButtonApplication", {130, 280}, {240, 56}, "Text");
                // Same corner offset as the hall's other dots: the button ends at 130 + 120 = 250
                // and 280 + 28 = 308, so the two must be moved together.
                DotChild(m, "NotifyApplication", {240, 304});
                ButtonChild(m, "ButtonMail", {-130, 280}, {240, 56}, "Text");
            });
        });
}
