/*
 * Shows the name of the picked avatar and either an "owned" label or the condition that unlocks
 * it. Start takes the player's own avatar as the current one, and later picks go through
 * UpdateCharacterChoose, which compares them with m_CurPlayerAvatarId.
 */
#include "home/CharacterImageControl.h"

#include "engine/Text.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "state/context/GameContext.h"
#include "state/items/ItemAvatar.h"

void CharacterImageControl::Start() { SetDefaultCharracter(GameContext::GetIntance().m_PlayerAvatarId); }

void CharacterImageControl::SetDefaultCharracter(int avatarId) {
    m_CurPlayerAvatarId = avatarId;
    if (m_RequireText) m_RequireText->SetText(I2LanguagesHelper::GetTranslation("LBL_AVATAR_OWNED"));
}

// Needs three entries in m_Require; with fewer it shows the description and a fixed (0/1). With
// {10, 4, 0} the name is followed by (0/1) and the description by (4/10).
std::string CharacterImageControl::RequirementText(const ItemAvatar& item) {
    if (item.m_Require.size() < 3) return item.m_ItemDesc + " <color=green>(0/1)</color>";
    // m_Require: total, progress, done flag.
    const std::string done = item.m_Require[2] != 0 ? "1/1" : "0/1";
    const std::string progress = std::to_string(item.m_Require[1]) + "/" + std::to_string(item.m_Require[0]);
    return I2LanguagesHelper::GetTranslation("LBL_AVATAR_HERO_RES_CONDITIONS") + " " + item.m_ItemName +
           " <color=green>(" + done + ")</color>\n- " + item.m_ItemDesc + " <color=green>(" + progress +
           ")</color>";
}

void CharacterImageControl::UpdateCharacterChoose(const ItemAvatar& item, bool isOwned) {
    // Picking the avatar that is already current changes nothing, so the texts are not rebuilt.
    if (item.m_SpineId == m_CurPlayerAvatarId) return;
    m_CurPlayerAvatarId = item.m_SpineId;
    if (m_RequireText) {
        m_RequireText->SetAlignment(isOwned ? engine::TextAnchor::MiddleCenter
                                            : engine::TextAnchor::MiddleLeft);
        m_RequireText->SetText(isOwned ? I2LanguagesHelper::GetTranslation("LBL_AVATAR_OWNED")
                                       : RequirementText(item));
    }
    if (m_HeroNameText) m_HeroNameText->SetText(item.m_ItemName);
}
