/*
 * Chains a hero figure's clips through their own end events. HeroAnimControl::Start places an end
 * event on clips that lack one, GAnimationEvent receives it, and its callback hands the clip name
 * to HeroAnimControl::AnimationDone, which picks what follows. A run has two drivers: end events
 * lead from its first clip to the loop, while the timer in Update starts the closing clip.
 * isMoving keeps the two from working against each other.
 */
#include "battle/units/HeroAnimControl.h"

#include "battle/record/HeroBattleInfo.h"
#include "battle/units/BattleHero.h"
#include "engine/Animator.h"
#include "engine/Debug.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/SortingGroup.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {

// An argument that is not a string becomes an empty name; as an end event, that matches no run or
// dead clip and so leads to idle.
std::string TextOf(const engine::ReceiverArg& arg) {
    if (const auto* text = std::get_if<std::string>(&arg)) return *text;
    return {};
}

}  // namespace

std::optional<EventData> EventData::CreateFromJSON(const std::string& jsonString) {
    EventData data;
    if (!engine::json::Record<EventData>::FromJson(jsonString, data)) return std::nullopt;
    return data;
}

void GAnimationEvent::Awake() {
    AddReceiver("AnimationDone", [this](const engine::ReceiverArg& arg) { AnimationDone(TextOf(arg)); });
    AddReceiver("_Event", [this](const engine::ReceiverArg& arg) { _Event(TextOf(arg)); });
}

void GAnimationEvent::AnimationDone(const std::string& animName) {
    if (mCallback) mCallback(animName);
}

void GAnimationEvent::_Event(const std::string& data) {
    if (mCallbackEvent) mCallbackEvent(data);
}

// Both callbacks hold a Ref and test it before each call, so an event that finds the controller
// gone is dropped.
void HeroAnimControl::Awake() {
    engine::SceneObject* figure = sceneObject();
    mAnim = engine::Ref<engine::Animator>(figure->Get<engine::Animator>());
    auto* events = figure->Get<GAnimationEvent>();
    if (!events) events = figure->Add<GAnimationEvent>();
    auto* group = figure->Get<engine::SortingGroup>();
    if (!group) group = figure->Add<engine::SortingGroup>();
    group->SetSortingLayer(SORTING_LAYER);
    sortingGroup = engine::Ref<engine::SortingGroup>(group);
    engine::Ref<HeroAnimControl> self(this);
    events->mCallback = [self](const std::string& name) {
        if (self) self->AnimationDone(name);
    };
    events->mCallbackEvent = [self](const std::string& data) {
        if (self) self->AnimationEventData(data);
    };
    if (mAnim) mAnim->Rebind();
}

void HeroAnimControl::Start() {
    if (!mAnim) return;
    // Every clip reports its end once per pass; clips are shared, so one that already does is left alone.
    for (const auto& clip : mAnim->clips()) {
        if (!clip || clip->HasEvent("AnimationDone")) continue;
        // The event sits at the clip's full length and carries the clip's name, which
        // AnimationDone compares with the ANIM_ constants.
        mAnim->AddClipEvent(clip->name(), {clip->length(), "AnimationDone", clip->name()});
    }
}

// With timeMove 0.5 and frames of 0.2, the sum reaches 0.6 on the third frame and the closing clip
// starts there.
void HeroAnimControl::Update() {
    if (!isMoving) return;
    tmpTimeMove += engine::Time::deltaTime();
    if (tmpTimeMove < timeMove) return;
    PlayAnimation(isBack ? ANIM_RUN_BACK_3 : ANIM_RUN_3, false);
    isMoving = false;
}

// The name is stored even without an animator, so GetCurrentAnimation tells the last request. The
// loop flag goes in inverted, as the animator's restart flag.
void HeroAnimControl::PlayAnimation(const std::string& animName, bool loop) {
    m_CurrentAnim = animName;
    if (mAnim) mAnim->Play(animName, !loop);
}

// Call this before the figure is moved, because the direction comes from its present x. From 2 to
// 5 runs forward; from 2 to 2 counts as back in both tests.
void HeroAnimControl::Run(engine::Vec2 nextPos, float time) {
    timeMove = time;
    tmpTimeMove = 0;
    isMoving = true;
    const float x = transform()->position().x;
    isBack = !(nextPos.x > x);
    PlayAnimation(x < nextPos.x ? ANIM_RUN_1 : ANIM_RUN_BACK_1, false);
}

const engine::AnimationClip* HeroAnimControl::GetAnimationClip(const std::string& anim) const {
    if (!mAnim) return nullptr;
    for (const auto& clip : mAnim->clips()) {
        if (clip && clip->name() == anim) return clip.get();
    }
    return nullptr;
}

void HeroAnimControl::SetSortingLayerName(const std::string& layerName) {
    if (sortingGroup) sortingGroup->SetSortingLayer(layerName);
}

void HeroAnimControl::SetOrderInLayer(int order) {
    if (sortingGroup) sortingGroup->SetSortingOrder(order);
}

void HeroAnimControl::AnimationDone(const std::string& animName) {
    if (BattleHero* hero = m_BattleHero.get()) {
        // With no HP left nothing follows a finished clip, so neither a run nor idle replaces the
        // dead pose.
        if (hero->m_HeroBattleInfo && hero->m_HeroBattleInfo->m_Hp <= 0) return;
    }
    if (animName == ANIM_RUN_1) {
        // A run shorter than its first clip has already been given its closing clip by Update; a
        // late end event must not start the loop again.
        if (isMoving) PlayAnimation(ANIM_RUN_2, true);
    } else if (animName == ANIM_RUN_BACK_1) {
        if (isMoving) PlayAnimation(ANIM_RUN_BACK_2, true);
    } else if (animName == ANIM_RUN_2 || animName == ANIM_RUN_BACK_2 || animName == ANIM_DEAD) {
        // Loops go on by themselves; the dead pose holds.
    } else {
        // Closing run clips and hits end here, and so does idle itself: the one-shot request
        // restarts it each time.
        PlayAnimation(ANIM_IDLE, false);
    }
}

void HeroAnimControl::AnimationEventData(const std::string& data) {
    // The payload changes nothing; a text that does not read is ignored.
    (void)EventData::CreateFromJSON(data);
}

// Walks the tree depth first. Entry i of sortLayer is the order of entry i of lstRender, so the
// lists must change together; a repeated call appends without clearing.
void HeroAnimControl::getAllRender(engine::Transform* t) {
    if (!t) return;
    engine::SceneObject* go = t->sceneObject();
    for (auto* renderer : go->GetAll<engine::Renderer>()) {
        lstRender.emplace_back(renderer);
        sortLayer.push_back(renderer->sortingOrder());
    }
    for (int i = 0; i < go->childCount(); ++i) {
        engine::SceneObject* child = go->GetChild(i);
        engine::Debug::Log(child->name());
        getAllRender(child->transform());
    }
}
