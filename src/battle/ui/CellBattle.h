/*
 * Declares the row with its input and its hero head: a CellBattleData goes to CellBattle::Init,
 * which makes one HeroLineUpInBattleDetail per hero from the side's template and leaves the tap's
 * action in cb.
 */
#pragma once
// One row of the battle list: the round, both players, and both line-ups as hero heads with the side
// that lost that battle in grey. A tap opens the battle's detail.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Template;
class Text;
}  // namespace engine
class BattlePlayerInfo;
class BattlePointDetail;
class BattleResultInfo;
class HeroHeadUI;
class HeroModel;
class PlayerAvatar;

class CellBattleData {
public:
    // Counts from 0; the row shows it plus 1.
    uint32_t m_index = 0;
    // Team 1 is the attacker, so false greys the attacker's heads.
    bool isTeam1Win = false;
    std::shared_ptr<BattleResultInfo> m_BattleResult;
    // Shared with the tap's callback. When null, the row has no heads and a tap opens nothing.
    std::shared_ptr<BattlePointDetail> m_BattlePoint;
    // Either player may be null; the row then reads "Attacker" or "Defender" in place of the name.
    std::shared_ptr<BattlePlayerInfo> m_AtkInfo;
    std::shared_ptr<BattlePlayerInfo> m_DefInfo;
};

class HeroLineUpInBattleDetail : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Battle/HeroLineUpInBattleDetail";

    void SetHeroModel(const HeroModel* hm);
    void SetMaterial(const std::string& path);

    engine::Ref<HeroHeadUI> m_HeroHeadUI;
};

class CellBattle : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Battle/CellBattle";
    // A marker that SetMaterial compares with, not a path to load.
    static constexpr const char* kMaterialNormal = "None";
    static constexpr const char* kMaterialGrey = "Shaders/Mat_GreyScale";

    void Init(const CellBattleData& data);
    void OnClickBattleDetail();

    engine::Ref<engine::Text> m_BattleMatchNum;
    engine::Ref<engine::Text> m_HeroNameAttacker;
    engine::Ref<engine::Text> m_HeroNameDefender;
    engine::Ref<PlayerAvatar> m_AvatarAttacker;
    engine::Ref<PlayerAvatar> m_AvatarDefender;
    // When one of these is null, that side gets no heads.
    std::shared_ptr<const engine::Template> m_PrefabHeroAttacker;
    std::shared_ptr<const engine::Template> m_PrefabHeroDefender;
    engine::Ref<engine::SceneObject> m_GoGroupAttacker;
    engine::Ref<engine::SceneObject> m_GoGroupDefender;
    // Empty until Init sets it.
    std::function<void()> cb;
};
