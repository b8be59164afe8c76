/*
 * Shows one campaign hero as a world skeleton and plays its animations, with a second skeleton for
 * the hit effect. InitDataHero loads the hero's skeleton, places and turns it and starts "Idle";
 * the Play methods then switch animations on the shared animation state. Actions start on track 1,
 * and what follows them is queued on higher tracks with delays summed from the earlier lengths.
 * Attack and hit return those sums so that a caller can time its next step, while callbacks wait
 * for an entry's first completion.
 */
#include "campaign/HeroCampaignControl.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "content/ResourceHelper.h"
#include "engine/AnimationState.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/WorldSkeleton.h"
#include "frame/sound/SoundManager.h"

namespace {

// The callback runs on the entry's first completion only.
void OnFirstComplete(engine::TrackEntry* entry, std::function<void(engine::TrackEntry*)> fn) {
    // A null entry or an empty callback adds no listener, so callers can pass on what they got
    // unchecked.
    if (!entry || !fn) return;
    // The flag is shared so that copies of the listener see the same value. A looping entry
    // completes on every pass, and the flag is set before the call so that fn cannot be entered
    // again.
    auto done = std::make_shared<bool>(false);
    entry->onComplete.AddListener([done, fn = std::move(fn)](engine::TrackEntry* e) {
        if (*done) return;
        *done = true;
        fn(e);
    });
}

float Duration(engine::TrackEntry* entry) { return entry ? entry->animation().duration : 0; }

engine::AnimationState* StateOf(const engine::Ref<engine::WorldSkeleton>& skeleton) {
    return skeleton ? skeleton->state() : nullptr;
}

}  // namespace

void HeroCampaignControl::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Add<HeroCampaignControl>();
        b.Child("Spine", [](engine::TreeBuilder& s) {
            s.Add<engine::WorldSkeleton>([](engine::WorldSkeleton& w) { w.SetSortingLayer("Character"); });
        });
        // The effect starts inactive; PlayAniHeroBeHit shows it for one pass.
        b.Child("EffectHit", [](engine::TreeBuilder& e) {
            e.Active(false);
            e.Add<engine::WorldSkeleton>([](engine::WorldSkeleton& w) { w.SetSortingLayer("Character"); });
        });
        b.Ref(&HeroCampaignControl::m_HeroSkele, "Spine")
            .Ref(&HeroCampaignControl::m_EffectHitBoss, "EffectHit");
    });
}

void HeroCampaignControl::InitDataHero(int keyHero, engine::Vec3 pos, float timeScale, bool isFaceRight) {
    engine::WorldSkeleton* skeleton = m_HeroSkele.get();
    if (skeleton) ResourceHelper::LoadHeroSpine(*skeleton, keyHero);
    transform()->SetPosition(pos);
    engine::Vec3 scale = transform()->localScale();
    // Taking the absolute value first makes the result independent of the current facing: -1.5
    // becomes 1.5 for right and stays -1.5 for left, however often this is called.
    scale.x = isFaceRight ? std::fabs(scale.x) : -std::fabs(scale.x);
    transform()->SetLocalScale(scale);
    if (skeleton) skeleton->SetTimeScale(timeScale);
    // The flag keeps repeated calls from adding another log listener.
    if (engine::AnimationState* state = StateOf(m_HeroSkele); state && !m_LogsCompletions) {
        m_LogsCompletions = true;
        state->onComplete.AddListener([](engine::TrackEntry* e) { engine::Debug::Log(e->animationName()); });
    }
    PlayAniIdle();
}

void HeroCampaignControl::SetLayerOrder(int orderInLayer) {
    if (engine::WorldSkeleton* skeleton = m_HeroSkele.get()) skeleton->SetSortingOrder(orderInLayer);
}

// The callback runs once, after the first pass, while the animation goes on looping. Without an
// animation state nothing plays and the callback is not called.
void HeroCampaignControl::PlayLoop(const char* name, Callback completeCB) {
    engine::AnimationState* state = StateOf(m_HeroSkele);
    if (!state) return;
    engine::TrackEntry* entry = state->SetAnimation(1, name, true);
    if (completeCB) OnFirstComplete(entry, [cb = std::move(completeCB)](engine::TrackEntry*) { cb(); });
}

void HeroCampaignControl::PlayAniRun(Callback completeCB) { PlayLoop("Run", std::move(completeCB)); }

void HeroCampaignControl::PlayAniIdle(Callback completeCB) { PlayLoop("Idle", std::move(completeCB)); }

// Returns the attack's length, or 0 when there is no animation state, in which case the callback
// is not called either.
float HeroCampaignControl::PlayAniAttack(Callback completeCB) {
    engine::AnimationState* state = StateOf(m_HeroSkele);
    if (!state) return 0;
    engine::TrackEntry* attack = state->SetAnimation(1, "Attack", false);
    const float duration = Duration(attack);
    if (completeCB) {
        const std::string name = sceneObject()->name();
        engine::Debug::Log(name + "==> Attack");
        OnFirstComplete(attack, [name, cb = std::move(completeCB)](engine::TrackEntry*) {
            engine::Debug::Log(name + "==> AttackCB");
            cb();
        });
    }
    // The attack's length is the delay, so that "Idle" follows the attack and does not cover it.
    state->AddAnimation(2, "Idle", true, duration);
    return duration;
}

float HeroCampaignControl::PlayAniHeroBeHit(bool isFightBack, Callback completeCB) {
    engine::AnimationState* state = StateOf(m_HeroSkele);
    if (!state) return 0;
    engine::TrackEntry* hit = state->SetAnimation(1, "Hit", false);
    if (engine::WorldSkeleton* effect = m_EffectHitBoss.get()) {
        effect->sceneObject()->SetActive(true);
        if (engine::AnimationState* effectState = effect->state()) {
            OnFirstComplete(effectState->SetAnimation(0, "Hit", false),
                            [ref = m_EffectHitBoss](engine::TrackEntry*) {
                                // The ref is captured by value and tested, as the effect may be
                                // gone when its animation ends.
                                if (ref) ref->sceneObject()->SetActive(false);
                            });
        }
    }
    SoundManager::GetInstance().PlaySound("bladehit01");
    float t = Duration(hit);
    engine::Debug::Log("timeAttack==> " + std::to_string(t));
    engine::TrackEntry* idle = nullptr;
    if (isFightBack) {
        // t is both the delay of the next entry and the running total. With a hit of 0.5 s and an
        // attack of 0.8 s, the attack is delayed by 0.5 and "Idle" by 1.3, which is also the
        // result; without fighting back it is 0.5.
        t += Duration(state->AddAnimation(2, "Attack", false, t));
        engine::Debug::Log("timeAttack==> " + std::to_string(t));
        idle = state->AddAnimation(3, "Idle", true, t);
    } else {
        idle = state->AddAnimation(2, "Idle", true, t);
    }
    if (completeCB) {
        // The callback waits for the first pass of "Idle" to end, so it comes later than the
        // returned time.
        OnFirstComplete(idle,
                        [name = sceneObject()->name(), cb = std::move(completeCB)](engine::TrackEntry* e) {
                            engine::Debug::Log(name + "===vao ne===>" + e->animationName());
                            cb();
                        });
    }
    return t;
}

void HeroCampaignControl::PlayAniDie() { StartCoroutine(DieRoutine()); }

engine::Routine HeroCampaignControl::DieRoutine() {
    engine::AnimationState* state = StateOf(m_HeroSkele);
    if (!state) co_return;
    const float duration = Duration(state->SetAnimation(1, "Die", false));
    // The hero is hidden at four fifths of the animation, so a 1.5 s death is cut at 1.2 s and its
    // last pose is not held.
    co_await engine::WaitForSeconds{0.8f * duration};
    sceneObject()->SetActive(false);
}
