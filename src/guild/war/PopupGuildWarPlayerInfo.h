#pragma once
// A war member's popup: avatar, name, id, defence line-up, his first attack and the attack on his base,
// the reward for attacking him and, on an enemy base in the battle phase, the attack button (2105).
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "guild/war/GuildWarData.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class GameItem;
class HeroesLineup;
class HeroModel;
class PlayerAvatar;
class WarStarStatus;

class PopupGuildWarPlayerInfo : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupGuildWarPlayerInfo";
    static constexpr const char* kNoAttack = "____";
    static constexpr int kRewardCells = 4;

    static PopupGuildWarPlayerInfo* ShowUp(const GuildWarPlayer& warPlayer, bool showButtonAttack);
    static void RegisterTemplate();

    void SetPlayer(const GuildWarPlayer& warPlayer, bool showButtonAttack);
    void ButtonAttackClick();
    void ButtonCloseClick();

    GuildWarPlayer m_WarPlayer;
    std::vector<std::shared_ptr<HeroModel>> m_LstHrDefen;
    int64_t m_PowerDefen = 0;
    engine::Ref<PlayerAvatar> m_Avatar;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextId;
    engine::Ref<HeroesLineup> m_Lineup;
    engine::Ref<engine::Text> m_TextAttack;
    engine::Ref<WarStarStatus> m_StarAttack;
    engine::Ref<engine::Text> m_TextDefense;
    engine::Ref<WarStarStatus> m_StarDefense;
    std::vector<engine::Ref<GameItem>> m_LstGoGameItemReward;
    engine::Ref<engine::SceneObject> m_GoActionGroup;
    engine::Ref<engine::SceneObject> m_RectTfBody;
};
