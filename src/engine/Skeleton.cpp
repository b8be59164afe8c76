/*
 * Builds a poseable copy of shared skeleton data and turns its local bone poses into
 * skeleton-space matrices. Bones and slots are created in the data's order, so an index into the
 * data also fits the instance, which is what attachment look-ups and parent links rely on. Control
 * runs from the set-up pose, through changes to bones and slots by callers or an animation, to
 * UpdateWorldTransform. Nothing else here recomputes the matrices, so call it after changing a
 * local pose or the skeleton's scale.
 */
#include "engine/Skeleton.h"

#include <cmath>
#include <numbers>

#include "engine/Attachment.h"
#include "engine/Debug.h"
#include "engine/SkeletonData.h"
#include "engine/Skin.h"

namespace engine {

const std::string& Bone::name() const { return data->name; }
const std::string& Slot::name() const { return data->name; }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {
    // Null data becomes an empty description, so the rest of the class can use m_data without a
    // check.
    if (!m_data) m_data = std::make_shared<SkeletonData>();
    for (const BoneData& bd : m_data->bones()) {
        Bone& bone = m_bones.emplace_back();
        // Points into the data's own vector. The shared m_data keeps that vector alive, but adding
        // bones to the data later could move them and leave this pointer dangling.
        bone.data = &bd;
        bone.parent = bd.parent;
    }
    for (const SlotData& sd : m_data->slots()) {
        Slot& slot = m_slots.emplace_back();
        slot.data = &sd;
        slot.bone = sd.bone;
    }
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (Bone& b : m_bones)
        if (b.name() == name) return &b;
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (Slot& s : m_slots)
        if (s.name() == name) return &s;
    return nullptr;
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
    m_skin = std::move(skin);
    for (Slot& slot : m_slots) {
        // The copy matters: SetSlotAttachment overwrites slot.attachmentName before it looks up
        // the view it was given, so a view of that same string would be stale by then.
        std::string name = slot.attachmentName;
        SetSlotAttachment(slot, name);
    }
}

bool Skeleton::SetSkin(std::string_view skinName) {
    auto skin = m_data->FindSkin(skinName);
    if (!skin) {
        Debug::LogError("Skeleton.SetSkin: no skin \"" + std::string(skinName) + "\" in \"" + m_data->name() +
                        "\"");
        return false;
    }
    SetSkin(std::shared_ptr<const Skin>(skin));
    return true;
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(int slotIndex, std::string_view name) const {
    if (name.empty()) return nullptr;
    // A worn skin that lacks the name falls through to the default skin, so a skin need only hold
    // what differs.
    if (m_skin)
        if (auto a = m_skin->GetAttachment(slotIndex, name)) return a;
    if (auto fallback = m_data->defaultSkin()) return fallback->GetAttachment(slotIndex, name);
    return nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (!slot) {
        Debug::LogError("Skeleton.SetAttachment: no slot \"" + std::string(slotName) + "\"");
        return false;
    }
    SetSlotAttachment(*slot, attachmentName);
    return true;
}

void Skeleton::SetSlotAttachment(Slot& slot, std::string_view attachmentName) {
    // The name stays even when the look-up finds nothing, so a skin worn later can still fill the
    // slot.
    slot.attachmentName = std::string(attachmentName);
    // The index comes from the slot's address (the third slot gives 2), so the slot must be an
    // element of m_slots, not a copy.
    slot.attachment = GetAttachment(static_cast<int>(&slot - m_slots.data()), attachmentName);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : m_bones) {
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& s : m_slots) {
        s.color = s.data->color;
        SetSlotAttachment(s, s.data->attachmentName);
    }
}

void Skeleton::UpdateWorldTransform() {
    constexpr float kRadians = std::numbers::pi_v<float> / 180;
    // One forward pass is enough because parents stand before their children.
    for (Bone& bone : m_bones) {
        float r = bone.rotation * kRadians;
        float cs = std::cos(r), sn = std::sin(r);
        // Local matrix: rotation times scale.
        float la = cs * bone.scaleX, lb = -sn * bone.scaleY, lc = sn * bone.scaleX, ld = cs * bone.scaleY;
        if (bone.parent < 0) {
            // The skeleton's scale enters only at roots, x on the top row and y on the bottom;
            // children inherit it through the parent's matrix. With m_scaleX -1 a root at x 3
            // lands at -3.
            bone.a = la * m_scaleX;
            bone.b = lb * m_scaleX;
            bone.c = lc * m_scaleY;
            bone.d = ld * m_scaleY;
            bone.worldX = bone.x * m_scaleX;
            bone.worldY = bone.y * m_scaleY;
            continue;
        }
        const Bone& p = m_bones[bone.parent];
        // Parent matrix times local matrix. For a parent at (10, 0) turned by 90 degrees, p.a is 0
        // and p.c is 1, so a child at local (5, 0) ends up at (10, 5).
        bone.a = p.a * la + p.b * lc;
        bone.b = p.a * lb + p.b * ld;
        bone.c = p.c * la + p.d * lc;
        bone.d = p.c * lb + p.d * ld;
        bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
        bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
    }
}

}  // namespace engine
