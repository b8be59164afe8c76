#pragma once
// The tier cells of the accumulated-reward panel: the base shows the title and the reward row; the
// progress cell (template 2) adds a bar and an action button while the tier is not reached, the limit
// cell (102) a limit text, the purchase cell (202) a limit text and a button opening the store.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "eventtemplates/reward/KvAccumulatedReward.h"

namespace engine {
class ScrollView;
class SceneObject;
class Slider;
class Text;
}  // namespace engine
class BonusModel;

class KvCellAccumulatedBase : public engine::Behaviour {
public:
    static constexpr float kRewardScale = 0.8f;

    virtual void SetCellData(const KvAccumulatedReward& accReward);
    // The reward row: one wrapped item cell per display model, done marks when showCheckOnReward.
    void LoadReward(const BonusModel& bm, bool showCheckOnReward);

    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::SceneObject> m_TfRewards;
    engine::Ref<engine::ScrollView> m_ScrollRectReward;
    KvAccumulatedReward _accumulatedReward;
};

class KvCellAccumulatedProgress : public KvCellAccumulatedBase {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvCellAccumulatedProgress";

    void SetCellData(const KvAccumulatedReward& accReward) override;
    void ButtonActionClick();

    engine::Ref<engine::Slider> m_SliderProgress;
    engine::Ref<engine::Text> m_TextProgress;
    engine::Ref<engine::Text> m_TextStatus;
    engine::Ref<engine::Text> m_TextAction;
    engine::Ref<engine::SceneObject> m_GoButtonAction;
    std::function<void(const KvAccumulatedReward&)> m_ActionClickCb;
};

class KvCellAccumulatedLimit : public KvCellAccumulatedBase {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvCellAccumulatedLimit";

    void SetCellData(const KvAccumulatedReward& accReward) override;

    engine::Ref<engine::Text> m_TextLimitCap;
    engine::Ref<engine::Text> m_TextLimit;
};

class KvCellAccumulatedPurchase : public KvCellAccumulatedBase {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvCellAccumulatedPurchase";
    static constexpr const char* kTopupScreen = "topup_screen";

    void SetCellData(const KvAccumulatedReward& accReward) override;
    // Only a "topup_screen" tier opens the store; closing it runs m_PopupPurchaseOpenSuccessCb.
    void ButtonActionClick();

    engine::Ref<engine::Text> m_TextLimitCap;
    engine::Ref<engine::Text> m_TextLimit;
    engine::Ref<engine::Text> m_TextAction;
    std::function<void()> m_PopupPurchaseOpenSuccessCb;
};
