/*
 * Fills the opponent popup from a BraveTrialStageInfoNew and keeps the enemy team and its power
 * for the battle. SetStageInfo must run before ButtonBattleClick, which passes those two on with
 * the scene's trial heroes. The chosen line-up goes out through BraveNewAttack.
 */
#include "modes/trial/PopupBravePlayerNew.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "formation/PetHeadUI.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "heroes/HeroesLineup.h"
#include "heroes/PlayerAvatar.h"
#include "modes/trial/BraveTrialSceneNew.h"
#include "modes/trial/BraveTrialStageInfoNew.h"
#include "modes/trial/OpponentPopupParts.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/models/HeroModel.h"

PopupBravePlayerNew* PopupBravePlayerNew::ShowUp(std::shared_ptr<BraveTrialStageInfoNew> stage,
                                                 bool showButtonBattle) {
    auto* popup = ShowPopup<PopupBravePlayerNew>(kTemplatePath);
    if (popup) popup->SetStageInfo(std::move(stage), showButtonBattle);
    return popup;
}

void PopupBravePlayerNew::SetStageInfo(std::shared_ptr<BraveTrialStageInfoNew> stage, bool showButtonBattle) {
    m_StageInfo = std::move(stage);
    if (!m_StageInfo) return;
    const BraveTrialStageInfoNew& s = *m_StageInfo;
    if (m_TextTitle)
        m_TextTitle->SetText(I2LanguagesHelper::GetTranslation("LBL_STAGE") + " " +
                             std::to_string(s.m_StageId));
    if (m_GoPetHead) {
        // Pet ids start at 1; for anything lower the whole head is hidden and SetPetId is not
        // called.
        m_GoPetHead->sceneObject()->SetActive(s.m_PetId >= 1);
        if (s.m_PetId >= 1) m_GoPetHead->SetPetId(s.m_PetId, 1);
    }
    OpponentPopupParts::Fill(OpponentPopupParts::TargetsOf(*this), s.m_TypeAvatar, s.m_Avatar,
                             s.m_PlayerLevel, s.m_PlayerName, s.m_GuildName, s.m_Power, s.m_LstHeroModel,
                             s.m_BonusModel, showButtonBattle);
    m_MonsterPower = s.m_Power;
    lstMonter = std::make_shared<std::vector<std::shared_ptr<HeroModel>>>();
    // The line-up gets exactly kTeamSize enemies: a team of 4 is followed by 2 null heroes from
    // GenNullHeroModel, and entries past the sixth are left out. Fill above still received the
    // team as it came.
    for (size_t i = 0; i < kTeamSize; ++i)
        lstMonter->push_back(i < s.m_LstHeroModel.size() ? s.m_LstHeroModel[i]
                                                         : HeroModel::GenNullHeroModel());
}

void PopupBravePlayerNew::ButtonBattleClick() {
    engine::Destroy(sceneObject());
    BraveTrialSceneNew* scene = BraveTrialSceneNew::Instance.get();
    // With no trial scene alive the heroes are null and the line-up is opened all the same.
    auto heroes = scene ? scene->m_LstBraveHeroModel : nullptr;
    OpponentPopupParts::OpenLineUp(heroes, lstMonter, m_MonsterPower, true,
                                   [](const std::vector<int64_t>& lineUp) {
                                       if (auto sender = GameContext::GetIntance().dataSender)
                                           sender->BraveNewAttack(lineUp);
                                   });
}

void PopupBravePlayerNew::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupBravePlayerNew::RegisterTemplate() {
    DialogTemplates::RegisterDialog<PopupBravePlayerNew>(
        kTemplatePath, {720, 580},
        [](engine::TreeBuilder& b) { OpponentPopupParts::Wire<PopupBravePlayerNew>(b); },
        [](engine::TreeBuilder& c) { OpponentPopupParts::BuildContent(c); });
}
