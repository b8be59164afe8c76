#pragma once
// The world map hub: a horizontally scrolling map of the challenge features whose scroll position
// outlives the scene (the back button resets it), the guild-skill and guild statuses, the tutorial
// pointers on the map, and the way back to the home hub.
#include <memory>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"
#include "frame/base/BaseScene.h"

namespace engine {
class Button;
class SceneObject;
class ScrollView;
}  // namespace engine
class PopupFormationDynamic;

class WorldScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "WorldScene";
    static constexpr const char* kEventRaidPopupName = "PopupEventRaid(Clone)";
    // Row 2 of the function table switches the tavern.
    static constexpr int kTavernFunctionId = 2;
    static constexpr float kHandRotation = -120.f;
    static constexpr float kHandScale = 0.5f;
    static constexpr float kSlideSpeed = 500.f;
    static constexpr float kSlideDelay = 0.1f;
    static constexpr engine::Vec2 kRaidHandSize{170, 260};

    // The map's last normalized scroll position, kept across scene loads; (0, 0) at program start.
    static engine::Vec2 NomalizedScrollValue;

    void Awake() override;
    void Start() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) override;

    void OnMapScroll();
    void OnBackClick();
    void MoveBallTitle(float x, float y);
    void SetPopupFormation(PopupFormationDynamic* popup);
    void PickHeroes();

    // The map buttons' own taps: the feature's gateway, the event-raid popup, or the guild status.
    void OnArenaClick();
    void OnTowerClick();
    void OnIslandClick();
    void OnEventRaidClick();
    void OnTarvenClick();
    void OnGuildClick();
    void OnBraveTrialClick();
    void OnDungeonClick();
    void OnSealedLandClick();

    // The scene as the app shows it: the map with its nine buttons, the edge arrows, the back button and
    // the red-dot asker.
    static void RegisterScene();

    engine::Ref<engine::Button> m_BtnAreana;
    engine::Ref<engine::Button> m_BtnTower;
    engine::Ref<engine::Button> m_BtnIsland;
    engine::Ref<engine::Button> m_BtnEventRaid;
    engine::Ref<engine::Button> m_BtnTarven;
    engine::Ref<engine::Button> m_BtnGuild;
    engine::Ref<engine::Button> m_BtnBraveTrial;
    engine::Ref<engine::Button> m_BtnDungEon;
    engine::Ref<engine::Button> m_BtnSealLand;
    engine::Ref<engine::SceneObject> m_ContentParent;
    engine::Ref<engine::ScrollView> m_ScrollMap;
    engine::Ref<engine::SceneObject> m_ContentMap;
    engine::Ref<PopupFormationDynamic> popupFormation;
    engine::Ref<engine::SceneObject> m_GoGuild;
    bool m_IsShowGuild = false;

private:
    void MapAt(float x);
    engine::SceneObject* CompletingHand(engine::Button* button, float rotation);
    engine::Routine CheckTutorial(engine::Ref<engine::SceneObject> clone);
    engine::Routine DelayLoadChildObject();
};
