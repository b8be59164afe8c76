/*
 * Fills the arena box from a finished battle. The side that lost is lowered, the point result
 * fills the scores and the tokens, and both players are written last. The attacker belongs to the
 * left box and the fields numbered 1, the defender to the right box and those numbered 2. Either
 * player or the point result may be null, and the parts that depend on it are then cleared or
 * hidden. The lowering is relative to the current position, so one call per box is assumed.
 */
#include "battle/ui/BoxArenaBattlePoint.h"

#include <string>

#include "battle/record/ListBattleData.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/texts/PlayerText.h"
#include "frame/utils/Utils.h"
#include "heroes/PlayerAvatar.h"

namespace {

// The arenas that pay tokens for a battle.
bool PaysTokens(ModePlay mode) {
    // A mode not listed here pays nothing, and its token box is hidden. A new arena that pays
    // tokens needs its own case.
    switch (mode) {
        case ModePlay::MODE_CRYSTALCROWN:
        case ModePlay::MODE_TRIALOFCHAMPION:
        case ModePlay::MODE_ALLSTARSLEAGUE:
        case ModePlay::MODE_CRYSTALCROWN_NEWBIE:
        case ModePlay::MODE_TRIALCHAMPION_NEWBIE:
            return true;
        default:
            return false;
    }
}

void Lower(const engine::Ref<engine::SceneObject>& box, float by) {
    if (!box) return;
    engine::Transform* t = box->transform();
    // The y axis points up, so subtracting lowers the box: with a drop of 32, a box at 10 ends at
    // -22.
    t->SetAnchoredPosition(t->anchoredPosition() - engine::Vec2{0, by});
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void FillPlayer(const std::shared_ptr<BattlePlayerInfo>& player, const engine::Ref<PlayerAvatar>& avatar,
                const engine::Ref<engine::Text>& name, const engine::Ref<engine::Text>& power) {
    // Without a player the name is emptied and the avatar hidden, so nothing from the template
    // shows as if it were a real opponent.
    if (!player) {
        SetText(name, "");
        if (avatar) avatar->sceneObject()->SetActive(false);
        return;
    }
    PlayerText::SetPlain(name.get(), player->m_PlayerName);
    if (avatar) {
        avatar->SetAvatarInfo(player->m_TypeAvatar, player->m_AvatarId, player->m_Level);
        // An id of 0 or less names no frame, and the avatar keeps the one it has.
        if (player->m_AvatarFrameId > 0) avatar->SetAvatarFrame(player->m_AvatarFrameId);
    }
    SetText(power, Utils::FormatM(player->m_Power, false));
}

}  // namespace

void BoxArenaBattlePoint::SetArenaPointResult(const BattleResultInfo& battleInfo,
                                              std::shared_ptr<BattlePlayerInfo> attacker,
                                              std::shared_ptr<BattlePlayerInfo> defender,
                                              std::shared_ptr<ArenaPointResult> pointResult) {
    // The result is read from the attacker's side. Whatever is not WIN counts as a loss and lowers
    // the left box.
    const bool win = battleInfo.m_ResultType == BattleResultType::WIN;
    Lower(win ? m_BoxHeroInfoRight : m_BoxHeroInfoLeft, kLoserDrop);

    if (pointResult) {
        const ArenaPointResult& p = *pointResult;
        engine::Debug::Log("My Point " + std::to_string(p.m_MyArenaPoint) + " Point Add " +
                           std::to_string(p.m_MyAreaPointAdd) + " ");
        engine::Debug::Log("Oop " + std::to_string(p.m_RivalArenaPoint) + " Point Add " +
                           std::to_string(p.m_RivalArenaPointAdd) + " ");
        // std::to_string writes a minus but no plus, so a win adds the plus itself. With 1200
        // points, a win of 15 reads "1200(+15)" and a loss of 12, stored as -12, reads
        // "1200(-12)".
        const std::string change = win ? "(+" + std::to_string(p.m_MyAreaPointAdd) + ")"
                                       : "(" + std::to_string(p.m_MyAreaPointAdd) + ")";
        SetText(m_TextScore1, std::to_string(p.m_MyArenaPoint) + change);
        SetText(m_TextScore2, " " + std::to_string(p.m_RivalArenaPoint) + "(" +
                                  std::to_string(p.m_RivalArenaPointAdd) + ")");
        if (m_TextScoreCap1) m_TextScoreCap1->SetActive(true);
        if (m_TextScoreCap2) m_TextScoreCap2->SetActive(true);
        const bool tokens = PaysTokens(battleInfo.m_Mode);
        // Set in both cases, so the box does not depend on how the template left it.
        if (m_BoxReceivedPelk) m_BoxReceivedPelk->SetActive(tokens);
        if (tokens) SetText(m_TextValuePelkReceived, "+" + std::to_string(p.m_NumberPelkAdd));
    } else {
        // With no point result the captions and the token box go, but the players below are still
        // filled.
        if (m_TextScoreCap1) m_TextScoreCap1->SetActive(false);
        if (m_TextScoreCap2) m_TextScoreCap2->SetActive(false);
        if (m_BoxReceivedPelk) m_BoxReceivedPelk->SetActive(false);
    }

    FillPlayer(attacker, m_Avatar1, m_TextPlayer1, m_PowerPlayer);
    FillPlayer(defender, m_Avatar2, m_TextPlayer2, m_PowerOop);
}
