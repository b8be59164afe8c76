#pragma once
// One milestone row of a script-defined hero-mastering screen: points, rewards, the state marks, and
// a progress fill with a knob showing how far the player is towards the milestone.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class HeroMasteringMileStone;

class CellHeroMasteringMileStone : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/CellHeroMasteringMileStone";
    static constexpr float kRewardScale = 0.9f;
    static void RegisterTemplate();

    // Where the fill stands for current points p between the previous milestone and this one: 1 from
    // this milestone on, 0 below the previous one, else the row's base share (0.6 for the first row,
    // 0.2 for the others) plus 0.8 of the way between the two.
    static float FillAmountFor(const HeroMasteringMileStone& data, int currentPoint);

    void LoadData(std::shared_ptr<const HeroMasteringMileStone> data);
    void SetCurrentPoint(int currentPoint);
    void OnClick();

    engine::Ref<engine::Text> m_TextPoint;
    engine::Ref<engine::SceneObject> m_TfRewards;
    engine::Ref<engine::SceneObject> m_GoCheckCollected;
    engine::Ref<engine::SceneObject> m_GoLocked;
    engine::Ref<engine::SceneObject> m_GoTagRewardAvail;
    engine::Ref<engine::SceneObject> m_GoMileStoneFgr;
    engine::Ref<engine::SceneObject> m_GoKnob;
    engine::Ref<engine::Image> m_ImgProgress;
    std::vector<engine::Ref<engine::SceneObject>> m_LstGoGameItem;
    std::function<void(int)> m_CellClickCb;
    std::shared_ptr<const HeroMasteringMileStone> m_Data;
};
