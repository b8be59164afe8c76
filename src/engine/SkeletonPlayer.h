#pragma once
// What CanvasSkeleton and WorldSkeleton share: the data they play, the starting animation, their own
// time scale, and the skeleton and animation state built by Initialize().
// Playing skeletons advance in frame phase 9 (animation), in creation order, by the frame's scaled
// delta x timeScale; one that is disabled or on an inactive object is frozen.
#include <memory>
#include <string>

namespace engine {

class AnimationState;
class Behaviour;
class Skeleton;
class SkeletonData;

namespace detail {
struct PlayerSlot;
}

class SkeletonPlayer {
public:
    SkeletonPlayer(const SkeletonPlayer&) = delete;
    SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;
    virtual ~SkeletonPlayer();

    const std::shared_ptr<const SkeletonData>& skeletonData() const { return m_data; }
    // Takes effect at the next Initialize().
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data) { m_data = std::move(data); }
    const std::string& startingAnimation() const { return m_startingAnimation; }
    void SetStartingAnimation(std::string name) { m_startingAnimation = std::move(name); }
    bool startingLoop() const { return m_startingLoop; }
    void SetStartingLoop(bool loop) { m_startingLoop = loop; }
    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float s) { m_timeScale = s < 0 ? 0 : s; }

    // Null until initialised with data.
    Skeleton* skeleton() const { return m_skeleton.get(); }
    AnimationState* state() const { return m_state.get(); }

    // A new skeleton in the set-up pose and a new state (every track and handler of the old one gone);
    // the starting animation, when named, on track 0. Without data both are null.
    void Initialize();
    bool initialized() const { return m_initialized; }

    // Phase 9: advances every playing skeleton.
    static void AdvanceAll();

protected:
    // owner is the component itself; it registers for phase 9. A copy takes the settings, not the
    // skeleton or state.
    explicit SkeletonPlayer(Behaviour& owner);
    SkeletonPlayer(const SkeletonPlayer& other, Behaviour& owner);
    // Awake: a component made with data (a template, a copy) initialises itself.
    void InitializeOnAwake();

private:
    void Advance(float dt, Behaviour& owner);

    std::shared_ptr<const SkeletonData> m_data;
    std::string m_startingAnimation;
    bool m_startingLoop = false;
    float m_timeScale = 1;
    std::unique_ptr<Skeleton> m_skeleton;
    std::shared_ptr<AnimationState> m_state;
    bool m_initialized = false;
    std::shared_ptr<detail::PlayerSlot> m_slot;
};

}  // namespace engine
