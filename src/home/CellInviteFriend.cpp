/*
 * Shows one invitation milestone in one of three looks and sends the receive request. SetItem
 * stores the milestone, maps its status to a background, a marker and the button, and colours the
 * dot by points. The button's handler does not read the stored milestone.
 */
#include "home/CellInviteFriend.h"

#include <string>

#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "home/HomeWidgets.h"
#include "home/InviteFriendData.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"

void CellInviteFriend::SetItem(std::shared_ptr<const InviteFriendData> data, bool /*isOffField*/) {
    m_Data = std::move(data);
    if (!m_Data) return;
    const InviteFriendData& d = *m_Data;
    if (m_Point) m_Point->SetText(std::to_string(d.m_Point));
    HomeWidgets::ShowRewards(m_LstGoReward, d.m_Bonus.get());

    // The locked look is the starting choice, so the LOCKED case has nothing to change and a
    // status outside the three also appears locked.
    const char* background = kSpriteLocked;
    const char* marker = kMarkerLocked;
    bool receive = false;
    switch (d.m_Status) {
        case InviteFriendStatus::CLAIMED:
            background = kSpriteClaimed;
            marker = kMarkerClaimed;
            break;
        case InviteFriendStatus::NOT_CLAIM:
            background = kSpriteNotClaim;
            // No marker here, because the receive button takes its place at the same position.
            marker = nullptr;
            receive = true;
            break;
        case InviteFriendStatus::LOCKED:
            break;
    }
    if (m_ImgBackground) m_ImgBackground->SetSprite(Utils::LoadSprite(kAtlas, background));
    if (m_ImgMarker) {
        // The marker object is switched on or off each time, so a reused cell gets its marker back
        // after a claimable milestone.
        m_ImgMarker->sceneObject()->SetActive(marker != nullptr);
        if (marker) m_ImgMarker->SetSprite(Utils::createSprite(marker));
    }
    if (m_ButtonReceive) m_ButtonReceive->SetActive(receive);
    // The dot follows the points and not the status: with 50 needed, 49 gives the grey material
    // and 50 gives none. Passing null also removes the grey from a reused cell.
    if (m_ImgDecorDot)
        m_ImgDecorDot->SetMaterial(d.m_BattleP < d.m_Point
                                       ? engine::Resources::Load<engine::Material>(kGreyScaleMaterial)
                                       : nullptr);
}

void CellInviteFriend::ButtonCollectReward() {
    // The request carries no milestone, so the same call is made from whichever cell is clicked.
    if (auto sender = GameContext::GetIntance().dataSender) sender->InviteFriendReceive();
}

void CellInviteFriend::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {180, 260});
        b.Add<CellInviteFriend>();
        ImageChild(b, "Background", {0, 0}, {180, 260});
        TextChild(b, "TextPoint", {0, 100}, {160, 36});
        ImageChild(b, "DecorDot", {0, 70}, {20, 20});
        // Fills m_LstGoReward with the slots that SetItem gives to ShowRewards.
        HomeWidgets::RewardSlots(b, "", 2, {-45, 0}, &CellInviteFriend::m_LstGoReward);
        ImageChild(b, "Marker", {0, -90}, {50, 50});
        ButtonChild(b, "ButtonReceive", {0, -90}, {140, 56}, "Text");
        b.Ref(&CellInviteFriend::m_Point, "TextPoint")
            .Ref(&CellInviteFriend::m_ImgBackground, "Background")
            .Ref(&CellInviteFriend::m_ImgMarker, "Marker")
            .Ref(&CellInviteFriend::m_ImgDecorDot, "DecorDot")
            .Ref(&CellInviteFriend::m_ButtonReceive, "ButtonReceive");
        FrameTemplates::BindClick(b, "ButtonReceive", &CellInviteFriend::ButtonCollectReward);
    });
}
