#pragma once
// Dresses a skeleton in one cat part at a time: each sprite of a part becomes a copy of a template
// attachment of the skeleton, handed to the visuals component(s); Done repacks the finished skin.
// A hook lists the slots of an equipment type and the template attachment of each; sprite i of an
// asset goes to entry i. Assets with fewer sprites than slots dress only the slots they have; a type
// without a hook, a slot or template the skeleton lacks, is logged and skipped.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Attachment;
class Material;
class SkeletonData;
class Sprite;
}  // namespace engine
class EquipsVisualsComponent;
class EquipsVisualsComponentGraphic;

enum class EquipType : int {
    Hat = 0,
    Shirt = 1,
    Ear = 2,
    Tail = 3,
    Mouth = 4,
    Eye = 5,
    Body = 6,
    Weapon_Warrior = 7,
    Weapon_Ranger = 8,
    Weapon_Assassin = 9,
    Weapon_Mage = 10,
    Weapon_Support = 11,
};

// The type a part dresses: by its kind ("ear", "hat", ...; "body"), a weapon by its class. False when
// the kind or weapon class is none of these.
bool EquipTypeOfPart(const std::string& mPart, const std::string& mClass, EquipType& out);

class EquipAsset {
public:
    EquipType equipType = EquipType::Body;
    std::vector<std::shared_ptr<engine::Sprite>> sprite;  // one per layer group, in the part's group order
    std::string description;
    int yourStats = 0;
};

class EquipHook {
public:
    EquipType type = EquipType::Body;
    std::string templateSkin;
    std::vector<std::string> slot;
    std::vector<std::string> templateAttachment;  // parallel to slot
};

class EquipSystem : public engine::Behaviour {
public:
    // The hooks of the cat figures' skeletons: each part type dresses the slot named after its part
    // ("ear", "hat", ..., every weapon class "weapon"), through the attachment of that name in the
    // "default" skin.
    static std::vector<EquipHook> CatFigureHooks();

    std::shared_ptr<const engine::SkeletonData> skeletonDataAsset;
    std::shared_ptr<const engine::Material> sourceMaterial;
    bool applyPMA = true;
    std::vector<EquipHook> equippables;
    engine::Ref<EquipsVisualsComponent> target;
    engine::Ref<EquipsVisualsComponentGraphic> targetGraphic;
    // Per asset, one place per sprite; a place fills when its sprite is first remapped.
    std::map<std::shared_ptr<const EquipAsset>, std::vector<std::shared_ptr<engine::Attachment>>>
        cachedAttachments;

    const std::shared_ptr<const engine::SkeletonData>& GetSkeletonData() const { return skeletonDataAsset; }
    void SetCallBack(std::function<void()> callback);
    void Equip(const std::shared_ptr<EquipAsset>& asset);
    void Clear();
    void Done();
    void OnDestroy() override { Clear(); }

private:
    // Place i of the asset's cache, remapped on first need; null (logged) when there is no template.
    std::shared_ptr<engine::Attachment> GetAttachment(const std::shared_ptr<EquipAsset>& asset, size_t i,
                                                      const EquipHook& hook, int slotIndex);
    void ForgetAttachments();
};
