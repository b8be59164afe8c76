#pragma once
// The three-choice reward: the popup that shows the rewards as item cells (a tap on its background
// closes it), and the gift-box slot that reveals one reward and reports taps with its slot number.
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/BasePopup.h"
#include "state/models/ModelObject.h"

namespace engine {
class Transform;
}
class GameItem;
class SpineObject;

class PopupSelectReward : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Battle/PopupSelectReward";

    static PopupSelectReward* ShowUp(const std::vector<ModelObject>& lstModelObj);

    void SetData(const std::vector<ModelObject>& lstModelObj);
    void OnBackgroundClick();

    std::vector<ModelObject> m_ListObjectModel;
    std::string m_PathGameItem = "Prefabs/ItemInfo/GameItem";
    engine::Ref<engine::Transform> m_TfReward;
};

class RewardSelection : public engine::Behaviour {
public:
    static constexpr const char* kGiftOpenSpine = "Spine/SelectReward/Gift_open2";
    static constexpr float kOpenDelay = 0.2f;

    // The gift box loops "Loop".
    void Start() override;
    void SetItem(const ModelObject& modelObj, bool makeAnimationOpen);
    void OnClick();

    engine::Ref<SpineObject> m_SpineReward;
    engine::Ref<GameItem> m_GameItem;
    int m_SlotIndex = 0;
    std::function<void(int)> m_OnClickCallback;

private:
    engine::Routine ShowItem(ModelObject modelObj, float delay);
};
