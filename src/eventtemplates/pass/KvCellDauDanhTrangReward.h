#pragma once
// One row of the campaign pass: the title and progress of its milestone (a count with a bar, or a
// campaign stage for a "camp_event" title), then the free rewards and the premium rewards, the latter
// locked until the pass is bought.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class ScrollView;
class Slider;
class Template;
class Text;
}  // namespace engine
class KvDauDanhTrangRewardInfo;

class KvCellDauDanhTrangReward : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvCellDauDanhTrangReward";
    static constexpr const char* kCampaignMark = "camp_event";

    // The "chapter-stage" text of a campaign milestone: 25 is "2-5", a stage of 0 reads 10 (20 is "2-10").
    static std::string CampaignStage(int threshold);

    void SetCellData(const KvDauDanhTrangRewardInfo& reward);

    engine::Ref<engine::Slider> m_SliderProgress;
    engine::Ref<engine::Text> m_TextProgress;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::SceneObject> m_TfRewards;
    engine::Ref<engine::ScrollView> m_ScrollRect;
    std::shared_ptr<const engine::Template> m_PrefabRewardItem;
};
