/*
 * Declares a pooled row that shows one SealedLandLevelInfo. PanelCenterSealedLand's bind function
 * calls SetData with the level and then sets callback, which passes the challenge back to the
 * panel. The same cell can be bound again to another level, so a bind must refresh whatever
 * depends on the level.
 */
#pragma once
// One level row of the sealed land's list: level, power, rewards and the challenge or sweep button.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"
#include "modes/sealedland/SealedLandLevelInfo.h"
#include "state/models/HeroFaction.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
class TreeBuilder;
}  // namespace engine
class BonusModel;
class SealedLandSelectBattle;

class CellSealedLand : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/SealedLand/CellSealedLand";
    static constexpr const char* kGameItemPath = "Prefabs/ItemInfo/GameItem";

    static void RegisterTemplate();
    static int ConvertHeroFactionToServerFactionId(HeroFaction faction);

    void Awake() override;
    void SetData(const SealedLandLevelInfo& levelInfo);
    void ShowBonus(const BonusModel* dataLevel, std::vector<engine::Ref<engine::SceneObject>>& lstItemBonus);
    void OnClick();

    engine::Ref<engine::Text> m_TextMap;
    engine::Ref<engine::Text> m_TextPower;
    engine::Ref<engine::Text> m_TextAttack;
    engine::Ref<engine::Text> m_TextIndexChallenge;
    engine::Ref<engine::Image> m_imgButtonAttack;
    engine::Ref<engine::Image> m_BGButtonAttack;
    engine::Ref<engine::SceneObject> m_TfGroupRewards;
    std::vector<engine::Ref<engine::SceneObject>> m_ListGoGameItem;
    engine::Ref<engine::SceneObject> m_GoButtonAttack;
    engine::Ref<engine::SceneObject> m_GoButtonLock;
    engine::Ref<SealedLandSelectBattle> m_BoxSelectFaction;
    // Despite the name it starts from a level state, STATE_LOCKED (3), not from a HeroFaction
    // value.
    int m_TypeFaction = SealedLandLevelInfo::STATE_LOCKED;
    std::shared_ptr<engine::Sprite> m_SpriteChallenge;
    std::shared_ptr<engine::Sprite> m_SpriteSmash;
    SealedLandLevelInfo m_LevelInfo;
    // Empty until the panel's first bind and assigned after SetData returns, so SetData can't rely
    // on it; calling an empty std::function throws.
    std::function<void(HeroFaction)> callback;
};
