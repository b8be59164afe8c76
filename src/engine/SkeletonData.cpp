/*
 * Finds parts of a skeleton description by name and poses a skeleton from an animation's
 * timelines. Apply finds the current key of each timeline, blends it with the next where the value
 * is continuous, and writes the result to the skeleton's slots and local bone poses. It leaves the
 * skeleton-space matrices alone, so UpdateWorldTransform has to follow.
 */
#include "engine/SkeletonData.h"

#include <algorithm>

#include "engine/Skeleton.h"
#include "engine/Skin.h"

namespace engine {

namespace {

// Linear scan; the first item of that name wins.
template <typename T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

// Index of the last key at or before time; -1 before the first key.
template <typename Key>
int KeyAt(const std::vector<Key>& keys, float time) {
    // Keys must be sorted by time. With keys at 0, 1, 1 and 2, time 1 gives index 2: the later of
    // two equal keys wins.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// Linear between the key at i and the next; the last key holds.
template <typename Key, typename Value, typename Lerp>
Value Sample(const std::vector<Key>& keys, int i, float time, Value Key::*value, Lerp lerp) {
    // Needs i of at least 0, so callers test KeyAt's result first.
    if (i + 1 >= static_cast<int>(keys.size())) return keys[i].*value;
    const Key& k0 = keys[i];
    const Key& k1 = keys[i + 1];
    float span = k1.time - k0.time;
    // The test keeps two keys of equal time from dividing by zero. With keys of 10 at time 1 and
    // 30 at time 3, time 1.5 gives t 0.25 and the value 15.
    float t = span > 0 ? (time - k0.time) / span : 1;
    return lerp(k0.*value, k1.*value, t);
}

// Angles are blended as plain numbers, with no shortest way round: halfway from 350 to 10 is 180.
float LerpFloat(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

// Does not reset the skeleton first: a target whose first key is still ahead keeps what an earlier
// call left there, unless the caller restores the set-up pose.
void Animation::Apply(Skeleton& skeleton, float time) const {
    auto& slotList = skeleton.slots();
    for (const SlotTimeline& tl : slots) {
        // An index outside this skeleton is skipped, so an animation with more slots than the
        // skeleton has can still play.
        if (tl.slot < 0 || tl.slot >= static_cast<int>(slotList.size())) continue;
        Slot& slot = slotList[tl.slot];
        if (int i = KeyAt(tl.attachments, time); i >= 0)
            skeleton.SetSlotAttachment(slot, tl.attachments[i].name);
        if (int i = KeyAt(tl.colors, time); i >= 0)
            slot.color = Sample(tl.colors, i, time, &ColorKey::color, Color::Lerp);
    }
    auto& boneList = skeleton.bones();
    for (const BoneTimeline& tl : bones) {
        if (tl.bone < 0 || tl.bone >= static_cast<int>(boneList.size())) continue;
        Bone& bone = boneList[tl.bone];
        // Added to the set-up angle, not the current one, so repeated calls do not pile up: set-up
        // 30 and key 15 give 45 each time.
        if (int i = KeyAt(tl.rotates, time); i >= 0)
            bone.rotation = bone.data->rotation + Sample(tl.rotates, i, time, &RotateKey::angle, LerpFloat);
        if (int i = KeyAt(tl.translates, time); i >= 0) {
            Vec2 offset = Sample(tl.translates, i, time, &TranslateKey::offset, Vec2::Lerp);
            bone.x = bone.data->x + offset.x;
            bone.y = bone.data->y + offset.y;
        }
    }
}

// The pointer leads into the vector, so it holds only until animations are added or removed.
const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    int i = IndexByName(m_animations, name);
    return i < 0 ? nullptr : &m_animations[i];
}

const BoneData* SkeletonData::FindBone(std::string_view name) const {
    int i = IndexByName(m_bones, name);
    return i < 0 ? nullptr : &m_bones[i];
}

int SkeletonData::FindBoneIndex(std::string_view name) const { return IndexByName(m_bones, name); }

const SlotData* SkeletonData::FindSlot(std::string_view name) const {
    int i = IndexByName(m_slots, name);
    return i < 0 ? nullptr : &m_slots[i];
}

int SkeletonData::FindSlotIndex(std::string_view name) const { return IndexByName(m_slots, name); }

std::shared_ptr<Skin> SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& skin : m_skins)
        if (skin && skin->name() == name) return skin;
    return nullptr;
}

const SkeletonEvent* SkeletonData::FindEvent(std::string_view name) const {
    int i = IndexByName(m_events, name);
    return i < 0 ? nullptr : &m_events[i];
}

}  // namespace engine
