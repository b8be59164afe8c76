#pragma once
// The arena-point box of the battle end popup: both players with avatar, name and power, their arena
// points with the change, and the tokens earned in the arenas that pay them.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class ArenaPointResult;
class BattlePlayerInfo;
class BattleResultInfo;
class PlayerAvatar;

class BoxArenaBattlePoint : public engine::Behaviour {
public:
    // How far the loser's box is lowered.
    static constexpr float kLoserDrop = 32;

    void SetArenaPointResult(const BattleResultInfo& battleInfo, std::shared_ptr<BattlePlayerInfo> attacker,
                             std::shared_ptr<BattlePlayerInfo> defender,
                             std::shared_ptr<ArenaPointResult> pointResult);

    engine::Ref<PlayerAvatar> m_Avatar1;
    engine::Ref<PlayerAvatar> m_Avatar2;
    engine::Ref<engine::Text> m_TextPlayer1;
    engine::Ref<engine::Text> m_TextPlayer2;
    engine::Ref<engine::Text> m_PowerPlayer;
    engine::Ref<engine::Text> m_PowerOop;
    engine::Ref<engine::Text> m_TextScore1;
    engine::Ref<engine::Text> m_TextScore2;
    engine::Ref<engine::SceneObject> m_TextScoreCap1;
    engine::Ref<engine::SceneObject> m_TextScoreCap2;
    engine::Ref<engine::SceneObject> m_BoxHeroInfoLeft;
    engine::Ref<engine::SceneObject> m_BoxHeroInfoRight;
    engine::Ref<engine::SceneObject> m_BoxReceivedPelk;
    engine::Ref<engine::Text> m_TextValuePelkReceived;
};
