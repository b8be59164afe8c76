#pragma once
// Clips of the clip animator: named, of a length in seconds, looping or played once, with events
// (a receiver name and a text at a play time). A controller lists the clips of a figure; figures made
// from one template share its controller and so its clips, events added later included.
// Resources::Load<AnimatorController>(path) serves controllers registered in code.
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AnimationEvent {
    float time = 0;        // seconds into the clip, 0..length (others never fire)
    std::string function;  // the receiver called (SceneObject::CallReceiver)
    std::string text;      // its argument
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& name() const { return m_name; }
    float length() const { return m_length; }
    bool loop() const { return m_loop; }
    // In time order; events at one time keep the order they were added in.
    const std::vector<AnimationEvent>& events() const { return m_events; }
    void AddEvent(AnimationEvent e);
    bool HasEvent(const std::string& function) const;

private:
    std::string m_name;
    float m_length;
    bool m_loop;
    std::vector<AnimationEvent> m_events;
};

class AnimatorController {
public:
    AnimatorController(std::string name, std::vector<std::shared_ptr<AnimationClip>> clips);

    const std::string& name() const { return m_name; }
    // The first is the default clip.
    const std::vector<std::shared_ptr<AnimationClip>>& clips() const { return m_clips; }
    // Null when there is none of that name.
    std::shared_ptr<AnimationClip> FindClip(const std::string& name) const;

private:
    std::string m_name;
    std::vector<std::shared_ptr<AnimationClip>> m_clips;
};

}  // namespace engine
