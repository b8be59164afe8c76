/*
 * Shows one friend as a list cell and turns its two taps into actions. InitData stores the friend
 * and fills the widgets; the attack button then passes the friend's id to atkCallback, which the
 * owning list sets, while the avatar opens a player card built from the same stored friend. Both
 * clicks do nothing until a friend is set.
 */
#include "campaign/raid/ItemFriendInvitation.h"

#include <string>

#include "arena/PopupPlayerInfoNew.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/PlayerText.h"
#include "frame/timers/Timer.h"
#include "frame/widgets/ButtonTmp.h"
#include "heroes/PlayerAvatar.h"
#include "home/PopupSendMail.h"
#include "state/models/FriendModel.h"

void ItemFriendInvitation::InitData(std::shared_ptr<const FriendModel> friendModel) {
    // Stored before the null test: a null friend disables both clicks, while the widgets keep what
    // they showed.
    friendData = std::move(friendModel);
    if (!friendData) return;
    const pbdson::PbUser& user = friendData->userInfo;
    // Entry 0 is the avatar type and entry 1 the avatar id; a missing entry counts as 0.
    const auto& face = user.avatar();
    if (avatar)
        avatar->SetAvatarInfo(face.size() > 0 ? face[0] : 0, face.size() > 1 ? face[1] : 0, user.level());
    PlayerText::SetPlain(m_NameUser.get(), user.name());
    if (m_TimeOnline)
        m_TimeOnline->SetText(
            friendData->timeLastLogin == 0 ? "Online" : Timer::getTimeDisplay(friendData->timeLastLogin));
    if (m_Level) m_Level->SetText(std::to_string(user.level()));
}

void ItemFriendInvitation::AtkClick() {
    if (friendData && atkCallback) atkCallback(friendData->userInfo.id());
}

void ItemFriendInvitation::AvatarClick() {
    if (!friendData) return;
    const pbdson::PbUser& user = friendData->userInfo;
    PlayerInfoData data;
    data.m_UserId = user.id();
    data.m_PlayerName = user.name();
    data.m_TypeAvatar = user.avatar().size() > 0 ? user.avatar()[0] : 0;
    data.m_PlayerAvatarId = user.avatar().size() > 1 ? user.avatar()[1] : 0;
    data.m_PlayerLevel = user.level();
    // Guild name, frame and pets are optional in the friend's data. Each is set only when present,
    // otherwise PlayerInfoData keeps its default.
    if (user.clanInfo() && !user.clanInfo()->aString().empty())
        data.m_GuildName = user.clanInfo()->aString()[0];
    // The card gets its own list object, so it does not depend on this cell keeping its friend.
    data.m_LstHeroModel = std::make_shared<PlayerInfoData::HeroList>(friendData->listHero);
    data.m_Power = friendData->power;
    if (user.userInfo() && !user.userInfo()->aLong().empty())
        data.m_AvatarFrameId = static_cast<int>(user.userInfo()->aLong()[0]);
    if (!friendData->lstPetModel.empty())
        data.m_LstPetModel = std::make_shared<PlayerInfoData::PetList>(friendData->lstPetModel);
    PopupPlayerInfoNew* popup = PopupPlayerInfoNew::ShowUp(data);
    if (!popup) return;
    // The id is captured by value because the card can outlive this cell or the friend it holds;
    // the button must not reach back into either.
    const int64_t id = user.id();
    popup->SetAction({ButtonTmp(2, I2LanguagesHelper::GetTranslation("LBL_SEND_MSG"),
                                [id] { PopupSendMail::ShowUp(id, true); })});
}

void ItemFriendInvitation::RegisterTemplate() {
    using namespace DialogTemplates;
    // The Ref and BindClick names must match the children added further down. Renaming a child
    // means changing its name in both places.
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {600, 100});
        b.Add<engine::Image>([](engine::Image& i) {
             Faces::Set(i, Faces::kCell);
         }).Add<ItemFriendInvitation>();
        b.Ref(&ItemFriendInvitation::avatar, "PlayerAvatar")
            .Ref(&ItemFriendInvitation::m_NameUser, "TextName")
            .Ref(&ItemFriendInvitation::m_TimeOnline, "TextTimeOnline")
            .Ref(&ItemFriendInvitation::m_Level, "TextLevel");
        FrameTemplates::BindClick(b, "ButtonAttack", &ItemFriendInvitation::AtkClick);
        PlayerAvatar::BuildChild(b, "PlayerAvatar/", {-240, 0}, 80);
        // A clear button over the avatar takes its taps.
        b.Child("ButtonAvatar", [](engine::TreeBuilder& bt) {
            // Same centre and size as PlayerAvatar above (-240, 0 and 80 by 80), so the tap area
            // covers the picture exactly. Move or resize the two together.
            bt.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-240, 0}, {80, 80});
            bt.Add<engine::Image>([](engine::Image& image) { image.SetColor(engine::Color::clear()); });
            bt.Add<engine::Button>();
        });
        FrameTemplates::BindClick(b, "ButtonAvatar", &ItemFriendInvitation::AvatarClick);
        TextChild(b, "TextName", {-60, 15}, {240, 36}, 24);
        TextChild(b, "TextTimeOnline", {-60, -20}, {240, 30}, 18);
        TextChild(b, "TextLevel", {90, 0}, {80, 36}, 22);
        ButtonChild(b, "ButtonAttack", {220, 0}, {130, 56}, "Text");
        FrameTemplates::BindCaption(b, "ButtonAttack/Text", "LBL_ASSIST");
    });
}
