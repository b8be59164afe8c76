/*
 * Lays out the three kinds of row, fills them from a FriendModel and turns taps into callbacks or
 * popups. Each RegisterTemplate starts with the shared BuildCell, which adds the cell component,
 * and then puts its own parts on top. InitData stores the model that the click handlers read
 * later, so a tap on a cell without a model does nothing. Handlers pass on the user id and leave
 * requests such as attack, reply and apply to the panel that set the callbacks.
 */
#include "guild/friends/FriendCells.h"

#include <string>

#include "arena/PlayerInfoData.h"
#include "arena/PopupPlayerInfoNew.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/PlayerText.h"
#include "frame/timers/Timer.h"
#include "frame/widgets/ButtonTmp.h"
#include "guild/friends/PopupAtkBossScout.h"
#include "heroes/PlayerAvatar.h"
#include "home/PopupSendMail.h"
#include "requests/LineupType.h"
#include "state/context/GameContext.h"
#include "state/models/FriendModel.h"
#include "state/models/LineupData.h"
#include "state/models/UserFriendModel.h"

namespace {

// Children are placed from the centre of the row, so x runs from -320 to 320. ButtonAttack,
// centred at 260 and 110 wide, ends at 315, just inside.
constexpr engine::Vec2 kCellSize{640, 100};

// Index 0 is the avatar type and index 1 the avatar id, as ShowProfile uses them. A short list
// gives 0 for what is absent: {3} reads as type 3, id 0.
int AvatarPart(const pbdson::PbUser& user, size_t index) {
    return user.avatar().size() > index ? user.avatar()[index] : 0;
}

// The frame id is the first number of userInfo. A user without userInfo, or with no numbers in it,
// gets frame 0.
int FrameOf(const pbdson::PbUser& user) {
    return user.userInfo() && !user.userInfo()->aLong().empty()
               ? static_cast<int>(user.userInfo()->aLong()[0])
               : 0;
}

// Name and level; with the frame for requests and recommendations.
void ShowUser(const pbdson::PbUser& user, PlayerAvatar* avatar, engine::Text* name, engine::Text* level,
              bool withFrame) {
    if (avatar) {
        avatar->SetAvatar(AvatarPart(user, 0), AvatarPart(user, 1), user.level());
        if (withFrame) avatar->SetAvatarFrame(FrameOf(user));
        // Called in both cases, so a friend's cell switches the frame off explicitly instead of
        // relying on the avatar's initial state.
        avatar->SetActiveFrame(withFrame);
    }
    PlayerText::SetPlain(name, user.name());
    if (level) level->SetText(std::to_string(user.level()));
}

// Requests and recommendations open the profile from the id and a line-up type alone, whereas
// ShowProfile hands over the data the friend's model already holds.
void OpenCrystalProfile(const std::shared_ptr<FriendModel>& model) {
    if (model) PopupPlayerInfoNew::ShowUp(model->userInfo.id(), LineupType::ARENA_CRYSTAL);
}

// The avatar of the cell at "PlayerAvatar" takes its own taps, before the cell body, and calls method
// of the cell.
template <class T>
void LinkAvatar(engine::TreeBuilder& b, void (T::*method)()) {
    // A clear picture over the avatar takes the touch; the avatar's own pictures take none.
    if (engine::SceneObject* avatar = b.object()->FindChild("PlayerAvatar")) {
        // FindChild works on the tree built so far, so the avatar child has to be added before
        // LinkAvatar is called.
        avatar->Add<engine::Image>()->SetColor({1, 1, 1, 0});
        avatar->Add<engine::Button>();
    }
    b.Link("PlayerAvatar", [method](engine::SceneObject* target) {
        auto* face = target->Get<PlayerAvatar>();
        auto* button = target->Get<engine::Button>();
        // The cell is looked up on the direct parent of the avatar. Putting a container between
        // the two would make this link report failure.
        auto* cell = target->parent() ? target->parent()->Get<T>() : nullptr;
        if (!face || !button || !cell) return false;
        engine::Ref<T> ref(cell);
        // A tap travels in two steps: the button below calls the avatar's OnClick, and the avatar
        // holds this callback to the cell's method. Both lambdas test their Ref first, so a tap
        // after the object is gone has no effect.
        face->SetClickCallback([ref, method] {
            if (ref) (ref.get()->*method)();
        });
        engine::Ref<PlayerAvatar> tapped(face);
        button->onClick.AddListener([tapped] {
            if (tapped) tapped->OnClick();
        });
        return true;
    });
}

// The common part of the three cells: the body button, the avatar, name and level.
template <class T>
void BuildCell(engine::TreeBuilder& b, void (T::*body)(), void (T::*avatar)()) {
    using namespace DialogTemplates;
    b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, kCellSize);
    // T must be added before the Ref and BindClick calls that address its members. T also has to
    // offer m_Avatar, m_TextName and m_TextLevel under exactly these names.
    b.Add<engine::Image>().Add<engine::Button>().template Add<T>();
    b.Ref(&T::m_Avatar, "PlayerAvatar").Ref(&T::m_TextName, "TextName").Ref(&T::m_TextLevel, "TextLevel");
    FrameTemplates::BindClick(b, "", body);
    PlayerAvatar::BuildChild(b, "PlayerAvatar/", {-260, 0}, 80);
    LinkAvatar(b, avatar);
    TextChild(b, "TextName", {-80, 18}, {240, 34}, 24);
    TextChild(b, "TextLevel", {60, 18}, {80, 34}, 22);
}

}  // namespace

std::string FriendLastLoginText(int64_t secondsSinceLogin) {
    return secondsSinceLogin == 0 ? "Online" : Timer::getTimeDisplay(secondsSinceLogin);
}

// ---- ItemFriendController

bool ItemFriendController::ShowsBossButton(const FriendModel& friendModel) {
    // The empty check comes first, so the HP is added up only for a boss that has monsters.
    return !friendModel.boss.bossIds.empty() && friendModel.boss.CaculatingBossHp() >= 1;
}

bool ItemFriendController::ShowsAttackButton(const FriendModel& friendModel) { return friendModel.power > 0; }

void ItemFriendController::InitData(std::shared_ptr<FriendModel> friendModel) {
    // The model is stored before the null check. A null model therefore disables the handlers,
    // while the texts and buttons keep what they showed before.
    friendData = std::move(friendModel);
    if (!friendData) return;
    const pbdson::PbUser& user = friendData->userInfo;
    ShowUser(user, m_Avatar.get(), m_TextName.get(), m_TextLevel.get(), false);
    if (m_TextLastLogin) m_TextLastLogin->SetText(FriendLastLoginText(friendData->timeLastLogin));
    if (m_ButtonBoss) m_ButtonBoss->SetActive(ShowsBossButton(*friendData));
    if (m_ButtonAttack) m_ButtonAttack->SetActive(ShowsAttackButton(*friendData));
    // Hearts go through the panel's send-and-receive-all button in every heart state.
    if (m_ButtonSend) m_ButtonSend->SetActive(false);
    if (m_ButtonReceive) m_ButtonReceive->SetActive(false);
}

// Fills the profile from the friend's model, without asking for the player by id. The two taps
// differ in withPets alone: the avatar passes the pets along, the cell body does not.
void ItemFriendController::ShowProfile(bool withPets) {
    if (!friendData) return;
    const pbdson::PbUser& user = friendData->userInfo;
    PlayerInfoData data;
    data.m_UserId = user.id();
    data.m_PlayerName = user.name();
    data.m_TypeAvatar = AvatarPart(user, 0);
    data.m_PlayerAvatarId = AvatarPart(user, 1);
    data.m_PlayerLevel = user.level();
    if (user.clanInfo() && !user.clanInfo()->aString().empty())
        data.m_GuildName = user.clanInfo()->aString()[0];
    // The popup gets a list object of its own, so adding or removing heroes in the friend's list
    // later does not alter the one on display.
    data.m_LstHeroModel = std::make_shared<PlayerInfoData::HeroList>(friendData->listHero);
    data.m_Power = friendData->power;
    data.m_AvatarFrameId = FrameOf(user);
    // With no pets, or on a body tap, m_LstPetModel is left at its default instead of pointing to
    // an empty list.
    if (withPets && !friendData->lstPetModel.empty())
        data.m_LstPetModel = std::make_shared<PlayerInfoData::PetList>(friendData->lstPetModel);
    PopupPlayerInfoNew* popup = PopupPlayerInfoNew::ShowUp(data);
    if (!popup) return;
    // The id and the delete callback are copied now because the row may be filled with another
    // friend while the popup is open. Reading them from the cell on the later click could then
    // message or delete the wrong person.
    const int64_t id = user.id();
    engine::Ref<ItemFriendController> self(this);
    auto onDelete = deleteCallback;
    popup->SetAction({ButtonTmp(ButtonTmp::YELLOW, I2LanguagesHelper::GetTranslation("LBL_SEND_MSG"),
                                [id] { PopupSendMail::ShowUp(id, true); }),
                      ButtonTmp(ButtonTmp::RED, I2LanguagesHelper::GetTranslation("MISC_2_LBL_DELETE_FRIEND"),
                                [id, onDelete] {
                                    if (onDelete) onDelete(id);
                                })});
}

void ItemFriendController::AvatarClick() { ShowProfile(true); }
void ItemFriendController::CellClick() { ShowProfile(false); }

void ItemFriendController::AttackClick() {
    if (friendData && atkCallback) atkCallback(friendData->userInfo.id());
}

void ItemFriendController::BossClick() {
    if (!friendData) return;
    // The book may not exist yet; the scout popup is then given a stamina of 0.
    const auto& book = GameContext::GetIntance().m_UserFriend;
    PopupAtkBossScout* popup = PopupAtkBossScout::ShowUp(
        friendData->boss.ToLineupData(), book ? book->numberStamina : 0, friendData->limitLevelAtkBoss);
    if (!popup) return;
    const int64_t id = friendData->userInfo.id();
    // The friend id goes in front of what the popup gives.
    auto withId = [id](const ListCallback& callback) {
        // For friend 42, popup values {10, 11} reach the panel as {42, 10, 11}; for a smash, {3,
        // 10, 11} becomes {42, 3, 10, 11}. The panel reads by these positions, so the id has to
        // stay first. Id and callback are captured by value and outlast a refill of the row.
        return [id, callback](const std::vector<int64_t>& values) {
            if (!callback) return;
            std::vector<int64_t> sent{id};
            sent.insert(sent.end(), values.begin(), values.end());
            callback(sent);
        };
    };
    popup->SetAtkCallback(withId(bossAtkCallback));
    popup->SetSmashCallback(withId(smashCallback));
}

void ItemFriendController::SendClick() {
    if (friendData && sendCallback) sendCallback(friendData->userInfo.id());
}

void ItemFriendController::ReceiveClick() {
    if (friendData && receiveCallback) receiveCallback(friendData->userInfo.id());
}

void ItemFriendController::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        // BuildCell has to run first, since it adds the component whose members the Ref calls
        // below fill.
        BuildCell(b, &ItemFriendController::CellClick, &ItemFriendController::AvatarClick);
        b.Ref(&ItemFriendController::m_TextLastLogin, "TextLastLogin")
            .Ref(&ItemFriendController::m_ButtonBoss, "ButtonBoss")
            .Ref(&ItemFriendController::m_ButtonAttack, "ButtonAttack")
            .Ref(&ItemFriendController::m_ButtonSend, "ButtonSend")
            .Ref(&ItemFriendController::m_ButtonReceive, "ButtonReceive");
        TextChild(b, "TextLastLogin", {-80, -22}, {240, 30}, 18);
        ButtonChild(b, "ButtonBoss", {140, 0}, {110, 56}, "Text");
        ButtonChild(b, "ButtonAttack", {260, 0}, {110, 56}, "Text");
        // ButtonSend shares its centre with ButtonBoss, and ButtonReceive reaches from 172 to 228
        // into ButtonAttack, which starts at 205. They do not clash because InitData keeps both
        // heart buttons hidden.
        ButtonChild(b, "ButtonSend", {140, 0}, {56, 56});
        ButtonChild(b, "ButtonReceive", {200, 0}, {56, 56});
        FrameTemplates::BindCaption(b, "ButtonBoss/Text", "LBL_FRIEND_BOSS");
        FrameTemplates::BindCaption(b, "ButtonAttack/Text", "LBL_TITLE_ATTACK");
        // A size smaller, so the caption stays on one line of the button in both languages.
        b.Link("ButtonAttack/Text", [](engine::SceneObject* target) {
            auto* text = target->Get<engine::Text>();
            if (text) text->SetFontSize(20);
            return text != nullptr;
        });
        FrameTemplates::BindClick(b, "ButtonBoss", &ItemFriendController::BossClick);
        FrameTemplates::BindClick(b, "ButtonAttack", &ItemFriendController::AttackClick);
        FrameTemplates::BindClick(b, "ButtonSend", &ItemFriendController::SendClick);
        FrameTemplates::BindClick(b, "ButtonReceive", &ItemFriendController::ReceiveClick);
    });
}

// ---- ItemApplicationController

void ItemApplicationController::InitData(std::shared_ptr<FriendModel> friendModel) {
    friendData = std::move(friendModel);
    if (!friendData) return;
    ShowUser(friendData->userInfo, m_Avatar.get(), m_TextName.get(), m_TextLevel.get(), true);
    if (m_TextLastLogin) m_TextLastLogin->SetText(FriendLastLoginText(friendData->timeLastLogin));
}

// The row is not removed here. The panel sends the status on, and the row goes when the server's
// answer names this user.
void ItemApplicationController::YesClick() {
    if (friendData && replyCallback) replyCallback(friendData->userInfo.id(), 1);
}

void ItemApplicationController::NoClick() {
    if (friendData && replyCallback) replyCallback(friendData->userInfo.id(), 0);
}

void ItemApplicationController::ProfileClick() { OpenCrystalProfile(friendData); }

void ItemApplicationController::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        // Body and avatar lead to the same profile here, unlike in the friend cell.
        BuildCell(b, &ItemApplicationController::ProfileClick, &ItemApplicationController::ProfileClick);
        b.Ref(&ItemApplicationController::m_TextLastLogin, "TextLastLogin");
        TextChild(b, "TextLastLogin", {-80, -22}, {240, 30}, 18);
        // Both answers inside the row's right end.
        ButtonChild(b, "ButtonYes", {148, 0}, {110, 56}, "Text");
        // ButtonYes covers 93 to 203 and ButtonNo 205 to 315, which leaves 2 units between them;
        // widening either makes them overlap.
        ButtonChild(b, "ButtonNo", {260, 0}, {110, 56}, "Text");
        FrameTemplates::BindCaption(b, "ButtonYes/Text", "ACTION_ACCEPT");
        FrameTemplates::BindCaption(b, "ButtonNo/Text", "LBL_REFUSE");
        FrameTemplates::BindClick(b, "ButtonYes", &ItemApplicationController::YesClick);
        FrameTemplates::BindClick(b, "ButtonNo", &ItemApplicationController::NoClick);
    });
}

// ---- ItemRecommendController

void ItemRecommendController::InitData(std::shared_ptr<FriendModel> friendModel) {
    friendData = std::move(friendModel);
    // There is no last-login text in this cell, so the common user part is all there is to fill.
    if (friendData) ShowUser(friendData->userInfo, m_Avatar.get(), m_TextName.get(), m_TextLevel.get(), true);
}

void ItemRecommendController::ApplyClick() {
    // The panel's callback takes the user out of the recommendations at once, without waiting for
    // a reply.
    if (friendData && applyCallback) applyCallback(friendData->userInfo.id());
}

void ItemRecommendController::ProfileClick() { OpenCrystalProfile(friendData); }

void ItemRecommendController::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        BuildCell(b, &ItemRecommendController::ProfileClick, &ItemRecommendController::ProfileClick);
        ButtonChild(b, "ButtonApply", {240, 0}, {150, 56}, "Text");
        FrameTemplates::BindCaption(b, "ButtonApply/Text", "LBL_FRIEND_APPLY");
        FrameTemplates::BindClick(b, "ButtonApply", &ItemRecommendController::ApplyClick);
    });
}
