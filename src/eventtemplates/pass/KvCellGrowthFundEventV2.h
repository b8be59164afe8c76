#pragma once
// One tier of a growth fund: title, rewards (done marks once reached after the purchase), progress and
// either the buy button (on sale) or the status caption.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "eventtemplates/pass/KvGrowthFundEventV2.h"

namespace engine {
class SceneObject;
class ScrollView;
class Slider;
class Text;
}  // namespace engine

class KvCellGrowthFundEventV2 : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvCellGrowthFundEventV2";
    static constexpr float kRewardScale = 0.8f;

    void SetCellData(const KvGrowthFundRewardInfo& tier);
    void ButtonActionClick();

    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::SceneObject> m_TfRewards;
    engine::Ref<engine::ScrollView> m_ScrollRectReward;
    engine::Ref<engine::Slider> m_SliderProgress;
    engine::Ref<engine::Text> m_TextProgress;
    engine::Ref<engine::Text> m_TextStatus;
    engine::Ref<engine::SceneObject> m_GoButtonAction;
    engine::Ref<engine::Text> m_TextAction;
    std::function<void(const KvGrowthFundRewardInfo&)> m_ActionClickCb;
    KvGrowthFundRewardInfo _rewardInfo;
};
