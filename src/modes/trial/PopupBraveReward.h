/*
 * Declares a popup opened through one of two static entries, which differ in how they describe the
 * chests: a count of opened ones, or the first and last to open now.
 */
#pragma once
// The older trial's reward popup: the chests (opened, opening, closed) and the progress bar of the
// cleared stages.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Slider;
}
class BonusModel;
class ChestBraveReward;

class PopupBraveReward : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Misc/PopupBraveReward";
    // Sets how many chests the template builds; the showing code goes by the size of m_LstGoChest.
    static constexpr int kChests = 4;
    static constexpr float kOpenDelay = 0.2f;
    // Longer than kOpenDelay, so the chests start opening before the bonus appears.
    static constexpr float kRevealDelay = 2.f;
    static constexpr float m_Progress0 = 0, m_Progress2 = 0.1f, m_Progress4 = 0.3f, m_Progress6 = 0.5f,
                           m_Progress8 = 0.715f, m_Progress10 = 0.9f;
    // ProgressOf reads this by stage index divided by 3 and does not use it from stage 10 on,
    // where the bar is full.
    static constexpr std::array<float, 6> m_ArrProgressValue = {m_Progress0, m_Progress2, m_Progress4,
                                                                m_Progress6, m_Progress8, m_Progress10};

    static PopupBraveReward* ShowUpWithReward(int64_t chestStartOpen, int64_t chestEndOpen,
                                              std::shared_ptr<BonusModel> bonus, int currentStageIndex);
    static PopupBraveReward* ShowUpNoReward(int numChestAlreadyOpen, int currentStageIndex);
    static void RegisterTemplate();
    // The bar's value for the current stage index.
    static float ProgressOf(int stageIndex);

    void SetProgress(int stageIndex);
    void ButtonCloseClick();

    // Entries are tested for null before use.
    std::vector<engine::Ref<ChestBraveReward>> m_LstGoChest;
    engine::Ref<engine::Slider> m_SliderProgress;
};
