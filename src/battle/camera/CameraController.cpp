/*
 * Turns camera requests into queued effects and advances both queues, following before shaking, by
 * the frame's game time. Each request checks the three references, drops the queue it replaces and
 * builds one controller per non-null record, so a request refused for a missing reference leaves
 * the running effects alone. Follow effects take the stored orthographic size as their zoom origin
 * and shakes take the rest position read in Start; a request made before these are read works from
 * the initial values, 4 and the zero vector.
 */
#include "battle/camera/CameraController.h"

#include "battle/camera/CameraFollowingController.h"
#include "battle/camera/CameraShakingController.h"
#include "battle/skills/FollowingCameraInfo.h"
#include "battle/skills/ShakeCameraInfo.h"
#include "battle/units/BattleHero.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "frame/timers/DelayFunctionCalling.h"

namespace {

// Runs the first effect of a queue one frame and drops it once it reports finished; the next one is
// advanced from the next frame on.
template <class Controller>
void AdvanceFirst(std::vector<std::unique_ptr<Controller>>& queue, float deltaTime) {
    if (queue.empty()) return;
    queue.front()->Ticks(deltaTime);
    // The next controller counts time only from its own first step, so its delay runs from the end
    // of this one.
    if (queue.front()->IsFinished()) queue.erase(queue.begin());
}

engine::Ref<engine::SceneObject> RefOf(engine::SceneObject* go) {
    return engine::Ref<engine::SceneObject>(go);
}

}  // namespace

CameraController::CameraController() = default;
CameraController::~CameraController() = default;

CameraRig CameraController::Rig() const { return CameraRig{m_Camera, m_GoTranslate, m_GoShaking}; }

void CameraController::Start() {
    if (m_GoShaking) _initShakingPosition = m_GoShaking->transform()->localPosition();
    if (m_Camera) {
        engine::Ref<CameraController> self(this);
        // The callback can run after this component or its camera is gone, so it holds a reference
        // and tests both.
        DelayFunctionCalling(
            this,
            [self] {
                if (self && self->m_Camera)
                    self->_orthograpicValueOrigin = self->m_Camera->orthographicSize();
            },
            kOriginDelaySeconds)
            .DoIt();
    }
}

bool CameraController::IsValid() const { return m_Camera && m_GoShaking && m_GoTranslate; }

void CameraController::Update() {
    float deltaTime = engine::Time::deltaTime();
    AdvanceFirst(_listCamFollowingController, deltaTime);
    AdvanceFirst(_listCamShakingController, deltaTime);
}

void CameraController::DoCameraFollowing(engine::SceneObject* attacker, engine::SceneObject* target,
                                         const std::vector<std::shared_ptr<FollowingCameraInfo>>& settings) {
    if (!IsValid()) {
        engine::Debug::LogError("-------- ERROR: Null camera. Ignore following effect!");
        return;
    }
    // An empty list returns before the clear, so the effects already queued play on.
    if (settings.empty()) return;
    _listCamFollowingController.clear();
    GameDirection facing = GameDirection::RIGHT;
    if (attacker) {
        if (auto* hero = attacker->Get<BattleHero>()) facing = hero->GetFacingDirection();
    }
    for (const auto& info : settings) {
        if (!info) continue;
        engine::SceneObject* subject = nullptr;
        // A null subject is passed on as it is; the controller then runs to the offset instead of
        // following.
        if (info->m_MasterSubject == CameraMasterObject::HERO_ATTACK) subject = attacker;
        if (info->m_MasterSubject == CameraMasterObject::HERO_TARGET) subject = target;
        // Zooms start from the stored origin, not the current size, so they do not multiply: from
        // 4, zoom 2 and then zoom 1 give sizes 2 and 4.
        _listCamFollowingController.push_back(std::make_unique<CameraFollowingController>(
            Rig(), _orthograpicValueOrigin, facing == GameDirection::RIGHT, RefOf(subject), *info));
    }
}

void CameraController::DoCameraShaking(const std::vector<std::shared_ptr<ShakeCameraInfo>>& settings) {
    if (!IsValid()) {
        engine::Debug::LogError("-------- ERROR: Null camera. Ignore shaking effect!");
        return;
    }
    if (settings.empty()) return;
    // A shake cut off mid-movement leaves its object at rest.
    if (!_listCamShakingController.empty()) _listCamShakingController.front()->Cancel();
    // Only the front controller can have moved the object, so the others need no Cancel.
    _listCamShakingController.clear();
    for (const auto& info : settings) {
        if (!info) continue;
        _listCamShakingController.push_back(
            std::make_unique<CameraShakingController>(Rig(), _initShakingPosition, *info));
    }
}
