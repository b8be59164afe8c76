/*
 * Fills the opponent popup from a BraveTrialStageInfo: SetStageInfo sets the title and pet head
 * itself and leaves the rest to OpponentPopupParts::Fill. The battle button removes the popup and
 * opens the line-up, whose chosen ids go out through BraveAttack.
 */
#include "modes/trial/PopupBravePlayer.h"

#include <string>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "formation/PetHeadUI.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/HeroesLineup.h"
#include "heroes/PlayerAvatar.h"
#include "modes/trial/BraveTrialStageInfo.h"
#include "modes/trial/OpponentPopupParts.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

PopupBravePlayer* PopupBravePlayer::ShowUp(std::shared_ptr<BraveTrialStageInfo> stage,
                                           bool showButtonBattle) {
    auto* popup = ShowPopup<PopupBravePlayer>(kTemplatePath);
    if (popup) popup->SetStageInfo(std::move(stage), showButtonBattle);
    return popup;
}

void PopupBravePlayer::SetStageInfo(std::shared_ptr<BraveTrialStageInfo> stage, bool showButtonBattle) {
    m_StageInfo = std::move(stage);
    // Without a stage the widgets stay as the template built them.
    if (!m_StageInfo) return;
    const BraveTrialStageInfo& s = *m_StageInfo;
    if (m_TextTitle) m_TextTitle->SetText("Ải " + std::to_string(s.m_StageId));
    if (m_GoPetHead) {
        m_GoPetHead->sceneObject()->SetActive(true);
        m_GoPetHead->SetPetId(s.m_PetId, 1);
        // A pet id below 1 means no pet: the head stays visible and its picture becomes
        // kNoPetSprite. This comes after SetPetId so that the substitute picture is the one set
        // last.
        if (s.m_PetId < 1 && m_GoPetHead->m_ImagePet) {
            m_GoPetHead->m_ImagePet->sceneObject()->SetActive(true);
            m_GoPetHead->m_ImagePet->SetSprite(Utils::createSprite(kNoPetSprite));
        }
    }
    OpponentPopupParts::Fill(OpponentPopupParts::TargetsOf(*this), s.m_TypeAvatar, s.m_Avatar,
                             s.m_PlayerLevel, s.m_PlayerName, s.m_GuildName, s.m_Power, s.m_LstHeroModel,
                             s.m_BonusModel, showButtonBattle);
}

void PopupBravePlayer::ButtonBattleClick() {
    engine::Destroy(sceneObject());
    // No heroes, no enemy, power 0 and no rule are passed. The callback captures nothing from the
    // popup, which is already being destroyed, and looks up the sender only when a line-up is
    // sent.
    OpponentPopupParts::OpenLineUp(nullptr, nullptr, 0, false, [](const std::vector<int64_t>& lineUp) {
        if (auto sender = GameContext::GetIntance().dataSender) sender->BraveAttack(lineUp);
    });
}

void PopupBravePlayer::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupBravePlayer::RegisterTemplate() {
    DialogTemplates::RegisterDialog<PopupBravePlayer>(
        kTemplatePath, {720, 580},
        [](engine::TreeBuilder& b) { OpponentPopupParts::Wire<PopupBravePlayer>(b); },
        [](engine::TreeBuilder& c) { OpponentPopupParts::BuildContent(c); });
}
