#pragma once
// The player's own panel of the all-stars league: power, rank and attack turns, and the buttons of the
// scene (defence, records, ranking, rewards, knock-out board, bet history, shop, buying turns).
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine

class PanelPlayerAllStarsLeagueInfo : public MonoEventHandler {
public:
    static constexpr const char* kTurnPicture = "Images/Common/icon_turn_attack";

    void SetPlayerInfo(int ranking, int point, int64_t power, int numAtk, int maxAtk);
    void SetAttackTurn(int numAtk, int maxAtk);
    void SetModeRoundTable();
    void SetModeRoundKnockOut();

    void ButtonDefensiveClick();
    void ButtonBattleRecordClick();
    void ButtonBattleClick();
    void ButttonRewoardClick();
    void ButtonShowBoardKnockOutClick();
    void ButtonShowBetHistory();
    void ButtonShopClick();
    void ButtonBuyTurnClick();
    // Builds the panel on node b, at path from its template's root ("" or ending in "/").
    static void Build(engine::TreeBuilder& b, const std::string& path);

    engine::Ref<engine::Text> m_TextPower;
    engine::Ref<engine::Text> m_TextRanking;
    engine::Ref<engine::Text> m_TextNumAttack;
    engine::Ref<engine::SceneObject> m_GoButtonKnockOut;
    engine::Ref<engine::SceneObject> m_GoButtonBetHistory;
    engine::Ref<engine::SceneObject> m_GoGroupNumAttack;
    std::function<void()> m_RecordClickCb, m_DefensiveClickCb, m_RankingClickCb, m_RewardViewClick,
        m_KnockOutViewClick, m_BetHistoryViewClick;
};
