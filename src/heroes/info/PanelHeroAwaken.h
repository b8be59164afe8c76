#pragma once
// The awakening tab: next star, its level cap and cost; sends the awakening and keeps the hero as it
// was for the result popup.
#include <memory>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class AutoWarningResource;
class HeroModel;
class HeroStars;

class PanelHeroAwaken : public MonoEventHandler {
public:
    static constexpr const char* kNotReadyToast = "This hero has not reached the level yet!";
    static constexpr int kFirstAwakenStar = 5;

    // Builds the tab's widgets under the object being built and adds this component to it; the hero
    // screen's template calls it for the tab's content object.
    static void BuildTab(engine::TreeBuilder& b);

    // The live tab; null when none has started.
    static PanelHeroAwaken* Instance;

    void SetHeroModel(std::shared_ptr<HeroModel> model);
    void ButtonAwakenClick();
    // Opens the before-and-after popup when a copy from before the awakening is held, and drops it.
    void ShowAwakenResultIfNeed(std::shared_ptr<HeroModel> heroModelNew);
    void LoadAwakenBox();
    void LoadMaxStarBox();
    void LoadNotNFTBox();

    void Start() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    std::shared_ptr<HeroModel> m_HeroModel;
    // The hero as it was when the awakening reply came; null otherwise.
    std::shared_ptr<HeroModel> m_HeroModelBeforeAwaken;

    engine::Ref<HeroStars> m_CurrentStars;
    engine::Ref<HeroStars> m_NextStars;
    engine::Ref<engine::Text> m_TextCost;
    engine::Ref<engine::Text> m_TextPowerGain;
    engine::Ref<engine::Text> m_TextLevelCap;
    engine::Ref<engine::Image> m_ImageCost;
    engine::Ref<engine::SceneObject> m_GoBoxAwaken;
    engine::Ref<engine::SceneObject> m_GoBoxMaxStar;
    engine::Ref<engine::SceneObject> m_GoBoxNotNFT;
    engine::Ref<AutoWarningResource> m_AutoWarningResources;

private:
    void ShowBox(const engine::Ref<engine::SceneObject>& shown);
    void LoadCost(int nextStar);
};
