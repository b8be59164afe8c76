/*
 * Stores clips with their events sorted by time and finds them by name for the animators that
 * share a controller.
 */
#include "engine/AnimatorController.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : m_name(std::move(name)), m_length(length > 0 ? length : 0), m_loop(loop) {}

void AnimationClip::AddEvent(AnimationEvent e) {
    // Finds the place after all events of equal or earlier time, so the list stays sorted without
    // a full sort.
    auto at = std::upper_bound(m_events.begin(), m_events.end(), e.time,
                               [](float t, const AnimationEvent& other) { return t < other.time; });
    m_events.insert(at, std::move(e));
}

bool AnimationClip::HasEvent(const std::string& function) const {
    return std::any_of(m_events.begin(), m_events.end(),
                       [&](const AnimationEvent& e) { return e.function == function; });
}

AnimatorController::AnimatorController(std::string name, std::vector<std::shared_ptr<AnimationClip>> clips)
    : m_name(std::move(name)), m_clips(std::move(clips)) {
    // Lets FindClip dereference every entry and makes the first one a real default clip.
    std::erase(m_clips, nullptr);
}

std::shared_ptr<AnimationClip> AnimatorController::FindClip(const std::string& name) const {
    // With duplicate names the earliest in the list wins.
    for (const auto& clip : m_clips)
        if (clip->name() == name) return clip;
    return nullptr;
}

}  // namespace engine
