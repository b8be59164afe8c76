/*
 * Drives a pet's skeleton through one appearance. SetPetInfo comes first: it takes the record and
 * skill, loads the spine data if there is none and listens for the end of animations. The play and
 * position calls then act on that skeleton, at once or after a delay. When the attack animation
 * completes, ProcessAnimationFinished hides the mesh node but not the pet's own object, so the
 * record and position last until ShowPet or Reset shows it again.
 */
#include "battle/units/BattlePet.h"

#include <cmath>

#include "battle/record/PetBattleInfo.h"
#include "battle/screens/KvPool.h"
#include "battle/skills/BaseSkill.h"
#include "battle/units/PetRageBar.h"
#include "content/ResourceHelper.h"
#include "engine/AnimationState.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/WorldSkeleton.h"
#include "frame/utils/Utils.h"

void BattlePet::RegisterTemplate() {
    engine::Templates::Register(PATH_TEMPLATE, [](engine::TreeBuilder& b) {
        b.Add<BattlePet>();
        b.Child("Mesh", [](engine::TreeBuilder& mesh) {
            mesh.Add<engine::WorldSkeleton>([](engine::WorldSkeleton& s) { s.SetSortingLayer("Character"); });
        });
        // Both references lead to the same node, so the pet's scale and its mirrored facing share
        // one transform.
        b.Ref(&BattlePet::m_GoMesh, "Mesh").Ref(&BattlePet::m_SkeletonAnimation, "Mesh");
    });
}

void BattlePet::Awake() { m_Transform = transform(); }

engine::AnimationState* BattlePet::SpineState() const {
    return m_SkeletonAnimation ? m_SkeletonAnimation->state() : nullptr;
}

// A null record leaves the pet as it was. Otherwise the call ends in SetPetScale, which undoes
// mirroring, so set the facing afterwards.
void BattlePet::SetPetInfo(std::shared_ptr<PetBattleInfo> petInfo, int) {
    if (!petInfo) return;
    m_PetBattleInfo = std::move(petInfo);
    m_Skill = m_PetBattleInfo->m_Skill;
    // One template serves every pet: a skeleton without data wears this pet's.
    if (m_SkeletonAnimation && !m_SkeletonAnimation->skeletonData())
        ResourceHelper::LoadPetSpine(*m_SkeletonAnimation, m_PetBattleInfo->m_PetId, 1);
    // Read after the load above, which may be what gives the skeleton its state.
    engine::AnimationState* state = SpineState();
    // An expired handle locks to null and so differs from the new state, which then gets a handler
    // of its own.
    if (state && m_HandledState.lock().get() != state) {
        m_HandledState = state->weak_from_this();
        // The listener holds a reference that it tests before use, so an animation ending after
        // the pet is gone is ignored.
        engine::Ref<BattlePet> self(this);
        state->onComplete.AddListener([self](engine::TrackEntry* entry) {
            if (self && entry) self->ProcessAnimationFinished(entry->animationName());
        });
    }
    if (m_SkeletonAnimation && !state) {
        engine::Debug::LogError("----- Error load pet: " + std::to_string(m_PetBattleInfo->m_PetId));
    } else if (m_Skill) {
        // A negative value asks for the default of 1.1, while 0 is taken as it is. The skill is
        // shared with the record, so the duration shows there too.
        const float forced = m_PetBattleInfo->m_ForceDuratinSkill;
        m_Skill->m_DurationSkill = forced < 0 ? DEFAULT_SKILL_DURATION : forced;
    }
    SetPetScale(1.1f);
}

// Writes a positive x to the node that SetFacingDirection mirrors. At 1.1 a pet facing RIGHT has x
// = -1.1, and this call turns it LEFT.
void BattlePet::SetPetScale(float scale) {
    m_PetScale = scale;
    if (m_SkeletonAnimation) m_SkeletonAnimation->transform()->SetLocalScale({scale, scale, scale});
}

void BattlePet::SetPosition(engine::Vec2 point) { transform()->SetPosition({point.x, point.y, 0}); }

engine::Vec2 BattlePet::GetPosition() const {
    const engine::Vec3 p = transform()->position();
    return {p.x, p.y};
}

void BattlePet::SetFacingDirection(GameDirection direction) {
    engine::SceneObject* mesh = m_GoMesh.get();
    if (!mesh) return;
    engine::Vec3 scale = mesh->transform()->localScale();
    scale.x = std::fabs(scale.x);
    if (direction == GameDirection::RIGHT) scale.x = -scale.x;
    mesh->transform()->SetLocalScale(scale);
}

GameDirection BattlePet::GetFacingDirection() const {
    engine::SceneObject* mesh = m_GoMesh.get();
    return mesh && mesh->transform()->localScale().x < 0 ? GameDirection::RIGHT : GameDirection::LEFT;
}

GameDirection BattlePet::GetBattleSide() const { return Utils::ReverseDirection(GetFacingDirection()); }

void BattlePet::SetLayerOrder(int order) {
    if (m_SkeletonAnimation) m_SkeletonAnimation->SetSortingOrder(order);
}

int BattlePet::GetLayerOrder() const { return m_SkeletonAnimation ? m_SkeletonAnimation->sortingOrder() : 0; }

// The record keeps the raw value and the bar gets a fraction: 50 of 200 shows as 0.25.
void BattlePet::SetRage(float rageNew) {
    if (!m_PetBattleInfo) return;
    m_PetBattleInfo->m_Rage = rageNew;
    if (m_PetRageBar && m_PetBattleInfo->m_RageMax != 0)
        m_PetRageBar->SetValue(rageNew / m_PetBattleInfo->m_RageMax);
}

// Fills the bar without touching the rage in the record.
void BattlePet::SetRageFull() {
    if (m_PetRageBar) m_PetRageBar->SetValue(1);
}

bool BattlePet::IsCurrent(const std::string& aniName) const {
    engine::AnimationState* state = SpineState();
    engine::TrackEntry* current = state ? state->GetCurrent(0) : nullptr;
    return current && current->animationName() == aniName;
}

void BattlePet::PlayAnimation(const std::string& aniName, bool loop) {
    engine::AnimationState* state = SpineState();
    // An animation already on track 0 is not restarted, and its time scale is not reset either.
    if (!state || IsCurrent(aniName)) return;
    state->SetTimeScale(1);
    state->SetAnimation(0, aniName, loop);
}

void BattlePet::PlayAnimationOnce(const std::string& aniName) { PlayAnimation(aniName, false); }

void BattlePet::PlayAniAttack() { PlayAnimation(m_StrAniAttack, true); }

void BattlePet::DelayPlayAnimation(const std::string& aniName, float delay) {
    StartCoroutine(DelayPlayAnimationRoutine(aniName, delay));
}

// The name is taken by value because the routine resumes after the caller has returned, when a
// reference could dangle.
engine::Routine BattlePet::DelayPlayAnimationRoutine(std::string aniName, float delay) {
    co_await engine::WaitForSeconds{delay};
    PlayAnimation(aniName, true);
}

void BattlePet::DelaySetToPosition(engine::Vec2 point, float delay) {
    StartCoroutine(DelaySetToPositionRoutine(point, delay));
}

// Nothing cancels an earlier pending move: with delays of 1 and 2 the pet moves twice and ends at
// the second point.
engine::Routine BattlePet::DelaySetToPositionRoutine(engine::Vec2 point, float delay) {
    co_await engine::WaitForSeconds{delay};
    SetPosition(point);
}

void BattlePet::ProcessAnimationFinished(const std::string& animationName) {
    // Other animations may end without hiding the pet.
    if (animationName != m_StrAniAttack) return;
    engine::Debug::LogError("------- Animation pet completed: " + animationName);
    HidePet();
}

void BattlePet::ShowPet() {
    if (m_GoMesh) m_GoMesh->SetActive(true);
}

void BattlePet::HidePet() {
    if (m_GoMesh) m_GoMesh->SetActive(false);
}

void BattlePet::Reset() { ShowPet(); }

void BattlePet::DestroyPet() { engine::Destroy(sceneObject()); }
