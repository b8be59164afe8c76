/*
 * Lists the friends who can assist against the boss and sends the request for the one tapped.
 * Start gathers the friends that have a team and gives them to a pooled list, whose cells are
 * ItemFriendInvitation objects. A cell's attack button calls back into AtkFriendClick, which sends
 * the friend's id and closes the popup.
 */
#include "campaign/raid/PopupInvitationList.h"

#include "campaign/raid/ItemFriendInvitation.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/models/FriendModel.h"
#include "state/models/UserFriendModel.h"

PopupInvitationList* PopupInvitationList::ShowUp() { return ShowPopup<PopupInvitationList>(kTemplatePath); }

void PopupInvitationList::Start() {
    BasePopup::Start();
    // Rebuilt from the session's friends at each start. Without a friend model the list is simply
    // empty.
    listInvite.clear();
    if (const auto& friends = GameContext::GetIntance().m_UserFriend)
        for (auto& f : friends->GetListFriends())
            if (f && f->CheckHaveTeam()) listInvite.push_back(f);
    if (!m_ScrollListFriend) return;
    // The binder and the cell callbacks are stored outside this popup, so they hold a Ref and test
    // it instead of capturing this.
    engine::Ref<PopupInvitationList> self(this);
    m_ScrollListFriend->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
        auto* cell = go ? go->Get<ItemFriendInvitation>() : nullptr;
        const auto* f = item.As<std::shared_ptr<FriendModel>>();
        if (!cell || !f) return;
        go->SetActive(true);
        cell->InitData(*f);
        // Set on every bind, together with the friend: the id comes from the cell's current
        // friend, so a reused cell reports the right one.
        cell->atkCallback = [self](int64_t id) {
            if (self) self->AtkFriendClick(id);
        };
    });
    // Comes after the binder is set, so the cells can be filled as soon as the list has its items.
    m_ScrollListFriend->setAdapter(std::vector<PoolItem>(listInvite.begin(), listInvite.end()), true);
}

void PopupInvitationList::AtkFriendClick(int64_t data) {
    if (m_DataSender) m_DataSender->UseAssistAtkBoss(static_cast<int32_t>(data));
    // Closes at once without waiting for an answer, and also when there was no sender to use.
    ClosePopup();
}

void PopupInvitationList::RegisterTemplate() {
    using namespace DialogTemplates;
    // The list below refers to its cells by this template's path, so the cell template is
    // registered along with the dialog.
    ItemFriendInvitation::RegisterTemplate();
    constexpr engine::Vec2 kCellSize{600, 100};
    RegisterDialog<PopupInvitationList>(
        kTemplatePath, {660, 560},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupInvitationList::m_ScrollListFriend, "Content/ListFriend");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupInvitationList::ButtonCloseClick);
        },
        [kCellSize](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 240}, {500, 44}, 30);
            FrameTemplates::BindCaption(c, "Content/TextTitle", "LBL_ASSIST");
            // The cell size matches the 600 by 100 rect in ItemFriendInvitation's template; change
            // both together.
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListFriend", {0, -30}, {kCellSize.x, 460},
                                                  kCellSize, ItemFriendInvitation::kTemplatePath);
            ButtonChild(c, "ButtonClose", {300, 250}, {56, 56});
        });
}
