#pragma once
// One posed instance of skeleton data: bones with a local pose and their skeleton-space transform,
// slots with a colour and an attachment, the skin worn, a tint and a flip/scale.
// Skeleton space: the root's origin, y up; scaleX/scaleY of the skeleton apply at the root, so
// scaleX -1 mirrors every bone (faces left).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Types.h"

namespace engine {

class Attachment;
class Skin;
class SkeletonData;
struct BoneData;
struct SlotData;

struct Bone {
    const BoneData* data = nullptr;
    int parent = -1;
    // Local pose.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // Skeleton-space transform, set by UpdateWorldTransform: the 2x2 matrix [a b; c d] and origin.
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    const std::string& name() const;
};

struct Slot {
    const SlotData* data = nullptr;
    int bone = 0;
    Color color = Color::white();
    std::string attachmentName;                    // empty: none
    std::shared_ptr<const Attachment> attachment;  // null when none, or when no skin has the name

    const std::string& name() const;
};

class Skeleton {
public:
    // Starts in the set-up pose with no skin (the default skin serves look-ups).
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *m_data; }
    const std::shared_ptr<const SkeletonData>& dataPtr() const { return m_data; }

    std::vector<Bone>& bones() { return m_bones; }
    const std::vector<Bone>& bones() const { return m_bones; }
    Bone* FindBone(std::string_view name);
    std::vector<Slot>& slots() { return m_slots; }
    const std::vector<Slot>& slots() const { return m_slots; }
    Slot* FindSlot(std::string_view name);

    const std::shared_ptr<const Skin>& skin() const { return m_skin; }
    // Wears skin (null: none); every slot's attachment is looked up again by its name.
    void SetSkin(std::shared_ptr<const Skin> skin);
    // The data's skin of that name; unknown: an error line, false, the skin unchanged.
    bool SetSkin(std::string_view skinName);
    // From the skin worn, then the data's default skin; null when neither has it.
    std::shared_ptr<const Attachment> GetAttachment(int slotIndex, std::string_view name) const;
    // Shows the named attachment in the slot (empty name: none). Unknown slot: an error line, false.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
    void SetSlotAttachment(Slot& slot, std::string_view attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // Recomputes every bone's skeleton-space transform from the local poses.
    void UpdateWorldTransform();

    Color color() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    float scaleX() const { return m_scaleX; }
    void SetScaleX(float s) { m_scaleX = s; }
    float scaleY() const { return m_scaleY; }
    void SetScaleY(float s) { m_scaleY = s; }

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    std::shared_ptr<const Skin> m_skin;
    Color m_color = Color::white();
    float m_scaleX = 1, m_scaleY = 1;
};

}  // namespace engine
