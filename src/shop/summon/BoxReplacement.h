#pragma once
// The blessing panel: a five-star hero that is not light goes in, the server exchanges it for another
// hero of its faction (213), and the player keeps the new hero or cancels (214), which brings the old
// one back. 215 gives the prices.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class CanvasSkeleton;
class SceneObject;
class Text;
}  // namespace engine
class HeroModel;
class HeroReplace;
class PanelHeroList;

class BoxReplacement : public MonoEventHandler {
public:
    static constexpr const char* ACTIVE = "Active";
    static constexpr const char* ARROW_IDLE = "Arrow_idle";
    static constexpr const char* ARROW_LOOP = "Arrow_loop";
    static constexpr const char* SLOT_IDLE = "Idle";
    static constexpr const char* SLOT_LOOP = "Loop";
    static constexpr const char* SLOT_PLUS = "Plus";
    static constexpr int kInputStar = 5;
    static constexpr int kMaxQuality = 5;

    using HeroList = std::vector<std::shared_ptr<HeroModel>>;
    // The heroes the picker offers: exactly 5 stars, not light, quality 5 or less, in the given order.
    static HeroList BlessingCandidates(const HeroList& heroes);

    void Awake() override;
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void ResetBox();
    void SetHeroModelInput(std::shared_ptr<HeroModel> heroModel);
    void ButtonReplaceHeroClick();
    void ButtonOkClick();
    void ButtonCancelClick();
    void HelpClick();
    void OnInputClick();
    void OnPickerHeroClick(std::shared_ptr<HeroModel> hero);

    void PlayAniEmpty();
    void PlayAniChoosseHero();
    void PlayAniSwapHero();
    void ShowActionReplace();
    void ShowActionConfirm();
    bool IsConfirming() const;

    engine::Ref<engine::Text> m_TextBlessingCost;
    engine::Ref<HeroReplace> m_HeroReplaceInput;
    engine::Ref<HeroReplace> m_HeroReplaceOutput;
    engine::Ref<PanelHeroList> m_PanelHeroList;
    engine::Ref<engine::CanvasSkeleton> m_SpineOutput, m_SpineInputShowUp, m_SpineArrow;
    std::shared_ptr<HeroModel> m_HeroModelInput;
    int m_Blessing4Star = 0;
    int m_Blessing5Star = 0;
    engine::Ref<engine::SceneObject> m_GroupActionReplace;
    engine::Ref<engine::SceneObject> m_GroupActionConfirm;

private:
    void OnReplaced(const std::vector<int64_t>& numbers);
    void OnCancelled(const std::vector<int64_t>& numbers);
    void ShowPrice();
};
