#pragma once
// The tower boss: its figure and name, the help text as overview, the attempts, the stars reached on a
// progress slider and the rewards of one, two and three stars. No screen of the client opens it.
#include <array>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "modes/tower/TowerBossInfo.h"

namespace engine {
class CanvasSkeleton;
class SceneObject;
class Slider;
class Text;
}  // namespace engine
class GameItem;

class PopupTowerBoss : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Misc/PopupTowerBoss";
    static constexpr const char* kHelpKey = "help_tower_boss";

    static PopupTowerBoss* ShowUp(std::shared_ptr<TowerBossInfo> bossInfo);
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void SetData(std::shared_ptr<TowerBossInfo> bossInfo);
    void ButtonAttackClick();
    void ButtonCloseClick();
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<engine::Slider> m_SliderProgress;
    engine::Ref<engine::Text> m_TextOverview;
    std::vector<engine::Ref<GameItem>> m_ListGameItemReward;
    engine::Ref<engine::Text> m_TextAttempts;
    std::vector<engine::Ref<engine::SceneObject>> m_ListGoStar;
    engine::Ref<engine::SceneObject> m_GoButtonAttack;
    engine::Ref<engine::SceneObject> m_GoButtonAttackIa;
    engine::Ref<engine::CanvasSkeleton> m_SkeletonHero;
    engine::Ref<engine::Text> m_TextHeroName;
    std::array<float, 4> _listStarProgress{0.f, 0.26f, 0.6f, 1.0f};
    std::shared_ptr<TowerBossInfo> _bossInfo;

    engine::Ref<engine::SceneObject> m_GroupRewards;
    engine::Ref<engine::SceneObject> m_GroupStars;
};
