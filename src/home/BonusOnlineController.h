#pragma once
// The online-time bonus widget: the next reward, the time left and, once the time is up, the effect
// that invites the player to collect it (118). It reflects GameContext::bonusOnline.
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class GameItem;

class BonusOnlineController : public MonoEventHandler {
public:
    static constexpr int BONUS_ONLINE_RECEIVE = 118;
    static constexpr const char* kTemplatePath = "Prefabs/Home/BonusOnline";
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    // Shows the first item of the pending reward (the widget hides without one) and its click action.
    void FillData();
    // The click on the reward: collects when the time is up, else nothing.
    void OnItemClick();

    // The widget: a reward cell, the time-left text and the ready effect.
    static void RegisterTemplate();

    engine::Ref<GameItem> itemBonus;
    engine::Ref<engine::Text> m_TxtTimeCountdown;
    engine::Ref<engine::SceneObject> m_Flowing;
    // Where the reward cell goes when the template carries none.
    engine::Ref<engine::SceneObject> m_GoItemHolder;

private:
    void EndBonus();
};
