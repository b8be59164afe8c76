/*
 * Keeps each skeleton component's pose moving with its animation state. A new player puts a slot
 * into a shared list; once per animation phase AdvanceAll walks that list and has each active
 * player update its state, apply it to the skeleton and recompute world transforms. Event handlers
 * can run inside the update and may destroy or re-initialise players, so the list and Advance are
 * built to survive both.
 */
#include "engine/SkeletonPlayer.h"

#include <vector>

#include "engine/AnimationState.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/Shutdown.h"
#include "engine/Skeleton.h"
#include "engine/SkeletonData.h"
#include "engine/Time.h"

namespace engine {

namespace detail {
// A player's place in the phase-9 list; the player clears it when it goes, so no search is needed.
struct PlayerSlot {
    Ref<Behaviour> owner;
    SkeletonPlayer* player;  // null once it is gone
};
}  // namespace detail

namespace {

using Playing = std::shared_ptr<detail::PlayerSlot>;

// Creation order.
std::vector<Playing>& All() {
    static std::vector<Playing> all;
    return all;
}

void EnsureHooked() {
    static const bool hooked = [] {
        Engine::AddPhaseHook(FramePhase::Animation, [] { SkeletonPlayer::AdvanceAll(); });
        RegisterShutdownHook([] { All().clear(); });
        return true;
    }();
    (void)hooked;
}

}  // namespace

SkeletonPlayer::SkeletonPlayer(Behaviour& owner)
    : m_slot(std::make_shared<detail::PlayerSlot>(detail::PlayerSlot{Ref<Behaviour>(owner), this})) {
    EnsureHooked();
    All().push_back(m_slot);
}

// Delegating gives the copy its own slot under the new owner. m_initialized stays false, so
// InitializeOnAwake builds the copy's skeleton.
SkeletonPlayer::SkeletonPlayer(const SkeletonPlayer& other, Behaviour& owner) : SkeletonPlayer(owner) {
    m_data = other.m_data;
    m_startingAnimation = other.m_startingAnimation;
    m_startingLoop = other.m_startingLoop;
    m_timeScale = other.m_timeScale;
}

SkeletonPlayer::~SkeletonPlayer() { m_slot->player = nullptr; }

void SkeletonPlayer::Initialize() {
    // Set before the data check, so a call without data also counts and InitializeOnAwake will not
    // run it again.
    m_initialized = true;
    m_skeleton.reset();
    m_state.reset();
    if (!m_data) return;
    m_skeleton = std::make_unique<Skeleton>(m_data);
    m_state = std::make_shared<AnimationState>(m_data);
    if (!m_startingAnimation.empty()) m_state->SetAnimation(0, m_startingAnimation, m_startingLoop);
    if (m_state && m_skeleton) {
        m_state->Apply(*m_skeleton);
        m_skeleton->UpdateWorldTransform();
    }
}

void SkeletonPlayer::InitializeOnAwake() {
    if (m_data && !m_initialized) Initialize();
}

void SkeletonPlayer::Advance(float dt, Behaviour& owner) {
    auto state = m_state;  // stays alive if a handler initialises again
    if (!state) return;
    // Taken before Update, since owner itself may be gone afterwards.
    auto alive = owner.liveState();
    state->Update(dt);
    if (alive->destroyed) return;  // a handler destroyed the component
    // Reads the members, not the local state: after a handler re-initialises, the new pair must be
    // applied together.
    if (m_state && m_skeleton) {
        m_state->Apply(*m_skeleton);
        m_skeleton->UpdateWorldTransform();
    }
}

void SkeletonPlayer::AdvanceAll() {
    auto& all = All();
    size_t n = all.size();  // ones made meanwhile start next frame
    for (size_t i = 0; i < n; ++i) {
        // A copy, because a player made by a handler can reallocate the list.
        Playing p = all[i];
        Behaviour* owner = p->owner.get();
        if (!p->player || !owner || owner->IsDestroying() || !owner->isActiveAndEnabled()) continue;
        p->player->Advance(Time::deltaTime() * p->player->m_timeScale, *owner);
    }
    // Dead slots go only after the walk, so indices stay valid during it.
    std::erase_if(all, [](const Playing& p) { return !p->player || !p->owner; });
}

}  // namespace engine
