#pragma once
// One floor cell on the tower map: the guardian's figure, the floor label and the win reward; a tap on
// the figure opens the floor's detail.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class CanvasHero;
class TowerLevelInfo;

class TowerStage : public engine::Behaviour {
public:
    static constexpr float kRewardScale = 0.9f;

    // The cell's widgets on b, which lies at path from the template root ("" or ending in "/").
    static void Build(engine::TreeBuilder& b, const std::string& path);

    void SetStageInfo(std::shared_ptr<TowerLevelInfo> towerLevelInfo);
    void OnHeroClick();

    engine::Ref<CanvasHero> m_CanvasHero;
    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<engine::SceneObject> m_TfRewardContainer;
    std::shared_ptr<TowerLevelInfo> _levelInfo;
};
