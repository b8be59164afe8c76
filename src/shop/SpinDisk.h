#pragma once
// The wheel of the lucky spins: eight reward cells 45 degrees apart with the Pelk jar in the centre.
// A spin turns four full turns plus the way to the winning cell at an even deceleration, flings back
// onto the cell over 0.2 s and then applies and shows the reward. During an auto run the disk sends
// the next spin itself, one second after each reward popup appeared.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "state/models/ModelObject.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class GameItem;
class PopupShowBonusEffect;
class SpineObject;
class ValueRunner;

class SpinDisk : public engine::Behaviour {
public:
    static constexpr int TYPE_CASINO = 0;
    static constexpr int TYPE_SUPER_CASINO = 1;
    static constexpr int STATE_STILL = 1;
    static constexpr int STATE_SPINNING = 2;
    static constexpr int STATE_FLING_BACK = 3;
    static constexpr int kSlotCount = 8;
    static constexpr float kStartSpeed = 500;
    static constexpr float kFlingBackSeconds = 0.2f;
    static constexpr float kJarDelay = 0.5f;
    static constexpr float kNextSpinDelay = 1.0f;
    static constexpr int kResultJar = 1;

    // The angle in [0, 360).
    static float NomalizeAngle(float angleInput);
    // Where slot index stops: 90 - 45 * index degrees.
    static float TargetAngle(int arcResultIndex);
    // The way a disk standing at currentAngle turns to reach target: four turns plus the rest.
    static float WayToTurn(float currentAngle, float target);

    SpinDisk();
    ~SpinDisk() override;

    void Awake() override;
    void Update() override;

    void SetListRewardItems(const std::vector<ModelObject>& lstItem, const std::vector<int64_t>& lstEnableStt,
                            int typeSpin);
    bool IsOnSpinToShowResult() const { return !m_BonusModel.empty(); }
    void SpinIt(int arcResultIndex, std::vector<int64_t> lstObj, int valueJarPelk, int typeBonus,
                int64_t userPelk);
    void ActionWhenX10();
    // The disk's angle about its axis, degrees.
    float Angle() const;
    void SetAngle(float angle);

    std::vector<engine::Ref<GameItem>> m_LstGameItem;
    float m_RotateVelocity = 0;
    float m_RotateAcceleration = 0;
    std::vector<int64_t> m_BonusModel;
    int typeSpin = -1;
    int m_ValuePelkBonus = 0;
    int m_CheckNumRotate = 0;
    int m_NumDemNguoc = 10;
    bool m_IsSpinPelkX10 = false;
    bool m_IsSpinTicketX10 = false;
    engine::Ref<engine::Text> m_TextNumSpin;
    engine::Ref<engine::Text> m_TextJarPelk;
    engine::Ref<engine::SceneObject> m_GroupButtonSpin;
    engine::Ref<engine::SceneObject> m_GroupButtonStop;
    engine::Ref<SpineObject> m_JarAnimation;
    int m_TypeSpinX = 0;
    int m_TypeBonus = 0;
    int _state = STATE_STILL;
    float _angleNeedStop = 0;
    std::unique_ptr<ValueRunner> _runnerFlingBack;
    // The pending reward was already applied when its reply came (the super spin): showing it only
    // displays it.
    bool m_RewardAppliedOnReply = false;
    // Asks the stop request of the scene that drives the disk, and clears it once consumed.
    std::function<bool()> m_TakeStopRequest;
    // Sends the next single spin of an auto run: true for Pelk, false for tickets.
    std::function<void(bool pelk)> m_SendNextSpin;

private:
    void SpinningStep(float dt);
    void ShowResult();
    // Applies the pending reward, shows it and clears it; the popup shown, or null.
    PopupShowBonusEffect* ApplyAndShowReward();
    void OpenJarThenShow();
    void EndAutoRunUi();
    engine::Routine ContinueAutoRun(engine::Ref<PopupShowBonusEffect> popup);
};
