#pragma once
// The shared, read-only description of a skeleton: bones (parents before children), slots (draw
// order), skins, events and animations in file order. Loaded from our JSON form (SkeletonJson) at
// path + "_SkeletonData"; many skeletons play one data object.
//
// An animation holds the timelines headless play needs: per slot attachment switches and colour,
// per bone rotation and translation (added to the set-up pose), and events. Before a timeline's first
// key it leaves its target alone; between keys colour and bone values are linear; an attachment key
// holds until the next one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Types.h"

namespace engine {

class Skeleton;
class Skin;

struct BoneData {
    std::string name;
    int parent = -1;  // index into bones(), -1 for the root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color = Color::white();
    std::string attachmentName;  // set-up attachment; empty: none
};

// An event as a handler sees it: the values of its key, defaulting to the event's declared ones.
struct SkeletonEvent {
    std::string name;
    float time = 0;  // within the animation
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct Animation {
    struct AttachmentKey {
        float time;
        std::string name;  // empty: no attachment
    };
    struct ColorKey {
        float time;
        Color color;
    };
    struct RotateKey {
        float time;
        float angle;
    };
    struct TranslateKey {
        float time;
        Vec2 offset;
    };
    struct SlotTimeline {
        int slot = 0;
        std::vector<AttachmentKey> attachments;
        std::vector<ColorKey> colors;
    };
    struct BoneTimeline {
        int bone = 0;
        std::vector<RotateKey> rotates;
        std::vector<TranslateKey> translates;
    };

    std::string name;
    float duration = 0;
    std::vector<SlotTimeline> slots;
    std::vector<BoneTimeline> bones;
    std::vector<SkeletonEvent> events;  // by time

    // Poses skeleton at time (seconds into the animation, already wrapped or clamped).
    void Apply(Skeleton& skeleton, float time) const;
};

class SkeletonData {
public:
    explicit SkeletonData(std::string name = {}) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    // Shared data is read through a const pointer; the loader and fixtures fill it through these.
    std::vector<BoneData>& bones() { return m_bones; }
    const std::vector<BoneData>& bones() const { return m_bones; }
    std::vector<SlotData>& slots() { return m_slots; }
    const std::vector<SlotData>& slots() const { return m_slots; }
    std::vector<std::shared_ptr<Skin>>& skins() { return m_skins; }
    const std::vector<std::shared_ptr<Skin>>& skins() const { return m_skins; }
    // Declared events with their default values.
    std::vector<SkeletonEvent>& events() { return m_events; }
    const std::vector<SkeletonEvent>& events() const { return m_events; }
    // File order.
    std::vector<Animation>& animations() { return m_animations; }
    const std::vector<Animation>& animations() const { return m_animations; }

    // Null (or -1) when missing.
    const Animation* FindAnimation(std::string_view name) const;
    const BoneData* FindBone(std::string_view name) const;
    int FindBoneIndex(std::string_view name) const;
    const SlotData* FindSlot(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    std::shared_ptr<Skin> FindSkin(std::string_view name) const;
    const SkeletonEvent* FindEvent(std::string_view name) const;
    // The skin named "default" (null when there is none).
    std::shared_ptr<Skin> defaultSkin() const { return FindSkin("default"); }

private:
    std::string m_name;
    std::vector<BoneData> m_bones;
    std::vector<SlotData> m_slots;
    std::vector<std::shared_ptr<Skin>> m_skins;
    std::vector<SkeletonEvent> m_events;
    std::vector<Animation> m_animations;
};

// The name the resources use for the asset.
using SkeletonDataAsset = SkeletonData;

}  // namespace engine
