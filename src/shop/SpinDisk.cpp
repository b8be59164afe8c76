/*
 * Turns a wheel to a result already known and then pays out the reward that came with it. SpinIt
 * stores the reward and works out a deceleration that ends at the winning cell; Update drives the
 * spin and then the short fling back, whose end calls ShowResult. A non-empty m_BonusModel marks a
 * reward still to be shown, and ApplyAndShowReward empties it. In an auto run ContinueAutoRun then
 * asks for the next spin or ends the run.
 */
#include "shop/SpinDisk.h"

#include <cmath>
#include <string>

#include "battle/camera/ValueRunner.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/sound/SoundManager.h"
#include "frame/widgets/SpineObject.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"

// One turn at most is added, so the input must not lie below -360. For example, -45 gives 315 and
// 725 gives 5.
float SpinDisk::NomalizeAngle(float angleInput) {
    if (angleInput < 0) angleInput += 360;
    return std::fmod(angleInput, 360.0f);
}

float SpinDisk::TargetAngle(int arcResultIndex) { return 90.0f - 45.0f * static_cast<float>(arcResultIndex); }

// From 30 degrees to slot 3, whose target is -45, the way is -45 - 30 + 1440 = 1365, and 30 + 1365
// = 1395 is 315 after whole turns, the same direction as -45. The dropped fraction of a degree is
// made up by the fling back.
float SpinDisk::WayToTurn(float currentAngle, float target) {
    const float c = NomalizeAngle(currentAngle);
    const float whole = static_cast<float>(static_cast<int>(c) % 360);
    float d = target - whole + 1440.0f;
    if (d == 0) d = 360;
    return d;
}

// Both are defined here because the header only declares ValueRunner, and the unique_ptr needs the
// full type to destroy it.
SpinDisk::SpinDisk() = default;
SpinDisk::~SpinDisk() = default;

void SpinDisk::Awake() {
    if (m_JarAnimation) m_JarAnimation->sceneObject()->SetActive(false);
}

float SpinDisk::Angle() const { return transform()->localEulerAngles().z; }

void SpinDisk::SetAngle(float angle) {
    engine::Vec3 e = transform()->localEulerAngles();
    e.z = angle;
    transform()->SetLocalEulerAngles(e);
}

void SpinDisk::SetListRewardItems(const std::vector<ModelObject>& lstItem,
                                  const std::vector<int64_t>& lstEnableStt, int type) {
    typeSpin = type;
    // The rewards are matched to cells by index, so a list of another length changes no cell.
    if (lstItem.empty() || lstItem.size() != m_LstGameItem.size()) return;
    for (size_t i = 0; i < lstItem.size(); ++i) {
        // A cell is lit only by a status of 1; with five statuses for eight rewards, cells 5 to 7
        // are grey.
        const bool grey = i >= lstEnableStt.size() || lstEnableStt[i] != 1;
        if (GameItem* cell = m_LstGameItem[i].get()) cell->SetItem(lstItem[i], grey);
    }
}

void SpinDisk::SpinIt(int arcResultIndex, std::vector<int64_t> lstObj, int valueJarPelk, int typeBonus,
                      int64_t /*userPelk*/) {
    // The count is shown before ShowResult lowers it, so a run starting from 10 shows 10 during
    // its first spin.
    if (m_TextNumSpin) m_TextNumSpin->SetText(std::to_string(m_NumDemNguoc));
    m_ValuePelkBonus = valueJarPelk;
    m_TypeBonus = typeBonus;
    SoundManager::GetInstance().PlaySound("_Sfx/lucky_spin");
    _angleNeedStop = TargetAngle(arcResultIndex);
    m_BonusModel = std::move(lstObj);
    const float current = NomalizeAngle(Angle());
    const float d = WayToTurn(current, _angleNeedStop);
    const float v = d > 0 ? kStartSpeed : -kStartSpeed;
    // From v² = 2·|a|·d, the speed reaches zero just as the way d is used up. With v = 500 and d =
    // 1440, a is about -86.8 and the spin lasts about 5.8 seconds.
    const float a = -(v * v) / (2 * d);
    engine::Debug::Log("-------- angle: " + std::to_string(current) + " -> " +
                       std::to_string(_angleNeedStop) + " way " + std::to_string(d));
    engine::Debug::Log("v/a:" + std::to_string(v) + " / " + std::to_string(a));
    m_RotateVelocity = v;
    m_RotateAcceleration = a;
    _state = STATE_SPINNING;
}

void SpinDisk::Update() {
    const float dt = engine::Time::deltaTime();
    if (_state == STATE_SPINNING)
        SpinningStep(dt);
    else if (_state == STATE_FLING_BACK && _runnerFlingBack)
        _runnerFlingBack->Ticks(dt);
}

void SpinDisk::SpinningStep(float dt) {
    if (m_RotateVelocity == 0) return;
    // A stop request ends the spin where the disk stands, without the fling back, but the reward
    // is still paid.
    if (m_TakeStopRequest && m_TakeStopRequest()) {
        _state = STATE_STILL;
        m_RotateVelocity = 0;
        if (m_TypeBonus == kResultJar)
            OpenJarThenShow();
        else
            ApplyAndShowReward();
        if (m_TextJarPelk) m_TextJarPelk->SetText(std::to_string(m_ValuePelkBonus));
        m_CheckNumRotate = 1;
        return;
    }
    const float old = m_RotateVelocity;
    const float next = old + m_RotateAcceleration * dt;
    // A change of sign or an exact zero means the disk would stop within this frame. The fling
    // back starts from the angle that the last line of this method sets, so there is no jump
    // between the two.
    if ((next > 0) != (old > 0) || next == 0) {
        m_RotateVelocity = 0;
        _state = STATE_FLING_BACK;
        const float raw = Angle() + old * dt;
        engine::Debug::Log("-------- make fling back:" + std::to_string(raw) + " - " +
                           std::to_string(_angleNeedStop));
        engine::Debug::Log("-------- make fling back N:" + std::to_string(NomalizeAngle(raw)) + " - " +
                           std::to_string(NomalizeAngle(_angleNeedStop)));
        _runnerFlingBack = std::make_unique<ValueRunner>(NomalizeAngle(raw), NomalizeAngle(_angleNeedStop),
                                                         kFlingBackSeconds);
        engine::Ref<SpinDisk> self(this);
        _runnerFlingBack->m_RunnerValueUpdateCb = [self](float angle) {
            if (self) self->SetAngle(angle);
        };
        _runnerFlingBack->m_RunnerFinishedCb = [self](float) {
            if (self) self->ShowResult();
        };
    } else {
        m_RotateVelocity = next;
    }
    SetAngle(Angle() + old * dt);
}

void SpinDisk::ShowResult() {
    // Setting the exact angle removes what is left of the runner's rounding, and the still state
    // keeps Update from ticking the finished runner.
    SetAngle(NomalizeAngle(_angleNeedStop));
    _state = STATE_STILL;
    if (m_BonusModel.empty()) return;
    if (m_IsSpinPelkX10 || m_IsSpinTicketX10) {
        ++m_CheckNumRotate;
        --m_NumDemNguoc;
    }
    // A jar win ends an auto run: both flags are cleared and no ContinueAutoRun is started.
    if (m_TypeBonus == kResultJar) {
        OpenJarThenShow();
        m_CheckNumRotate = 1;
        m_IsSpinPelkX10 = false;
        m_IsSpinTicketX10 = false;
        if (m_GroupButtonStop) m_GroupButtonStop->SetActive(false);
        if (m_GroupButtonSpin) m_GroupButtonSpin->SetActive(true);
    } else {
        if (m_JarAnimation) m_JarAnimation->sceneObject()->SetActive(false);
        PopupShowBonusEffect* popup = ApplyAndShowReward();
        StartCoroutine(ContinueAutoRun(engine::Ref<PopupShowBonusEffect>(popup)));
    }
    if (m_TextJarPelk) m_TextJarPelk->SetText(std::to_string(m_ValuePelkBonus));
}

PopupShowBonusEffect* SpinDisk::ApplyAndShowReward() {
    auto bonus = BonusModel::ParseBonusReceived(m_BonusModel, !m_RewardAppliedOnReply);
    // The reward is cleared only after it has been parsed. IsOnSpinToShowResult turns false here,
    // which lets ContinueAutoRun go on.
    m_BonusModel.clear();
    return PopupShowBonusEffect::ShowUp(bonus);
}

void SpinDisk::OpenJarThenShow() {
    if (m_JarAnimation) {
        m_JarAnimation->sceneObject()->SetActive(true);
        m_JarAnimation->PlayAnimationOnce("Open", "");
    }
    After(kJarDelay, [this] { ApplyAndShowReward(); });
}

engine::Routine SpinDisk::ContinueAutoRun(engine::Ref<PopupShowBonusEffect> popup) {
    // The run flags are read after the wait, so a run ended during that second sends no further
    // spin.
    co_await engine::WaitForSeconds{kNextSpinDelay};
    for (const bool pelk : {true, false}) {
        bool& running = pelk ? m_IsSpinPelkX10 : m_IsSpinTicketX10;
        if (!running || IsOnSpinToShowResult()) continue;
        if (popup) engine::Destroy(popup->sceneObject());
        if (m_CheckNumRotate == m_TypeSpinX) {
            ActionWhenX10();
            running = false;
        } else if (m_TypeSpinX >= m_CheckNumRotate && m_SendNextSpin) {
            m_SendNextSpin(pelk);
        }
        // Leaving after the first running kind keeps one reward from starting two spins when both
        // flags are set.
        co_return;
    }
}

void SpinDisk::ActionWhenX10() {
    if (m_TextNumSpin) m_TextNumSpin->SetText(std::to_string(m_NumDemNguoc));
    m_CheckNumRotate = 1;
    m_NumDemNguoc = 10;
    EndAutoRunUi();
}

void SpinDisk::EndAutoRunUi() {
    if (m_GroupButtonStop) m_GroupButtonStop->SetActive(false);
    if (m_GroupButtonSpin) m_GroupButtonSpin->SetActive(true);
}
