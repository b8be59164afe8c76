/*
 * Maps cat parts to equipment types and puts their pictures on a skeleton through hooks. Equip
 * finds the hook of an asset's type, takes a remapped attachment for each slot from GetAttachment
 * and hands it to whichever of the two visuals components are set. Remapped attachments stay in a
 * cache per asset while dressing goes on. Done comes after the last Equip: it has the visuals
 * repack their skin and then empties the cache, while Clear drops the repacked atlas and the cache
 * without building a new skin.
 */
#include "heroes/EquipSystem.h"

#include <algorithm>
#include <span>

#include "engine/Attachment.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Skin.h"
#include "engine/Sprite.h"
#include "heroes/EquipsVisualsComponent.h"
#include "heroes/PartCatUtilNew.h"

namespace {

// Pairs a name with a type; used for part kinds, weapon classes and the slots of the figure hooks.
struct KindType {
    const char* name;
    EquipType type;
};
constexpr KindType kKinds[] = {{"ear", EquipType::Ear},     {"hat", EquipType::Hat},
                               {"mouth", EquipType::Mouth}, {"tail", EquipType::Tail},
                               {"eye", EquipType::Eye},     {"shirt", EquipType::Shirt},
                               {"body", EquipType::Body}};
constexpr KindType kWeapons[] = {{"warrior", EquipType::Weapon_Warrior},
                                 {"ranger", EquipType::Weapon_Ranger},
                                 {"assassin", EquipType::Weapon_Assassin},
                                 {"mage", EquipType::Weapon_Mage},
                                 {"support", EquipType::Weapon_Support}};

std::string TypeText(EquipType type) { return std::to_string(static_cast<int>(type)); }

}  // namespace

// Leaves out unchanged when nothing matches, so the result has to be checked before out is used.
// For a weapon only mClass is compared: "weapon" with "mage" gives Weapon_Mage, while "hat" gives
// Hat whatever the class.
bool EquipTypeOfPart(const std::string& mPart, const std::string& mClass, EquipType& out) {
    const bool weapon = mPart == "weapon";
    // The two tables differ in length, so both are wrapped in a span to give the conditional one
    // common type.
    for (const KindType& entry :
         weapon ? std::span<const KindType>(kWeapons) : std::span<const KindType>(kKinds)) {
        if ((weapon ? mClass : mPart) == entry.name) {
            out = entry.type;
            return true;
        }
    }
    return false;
}

// The five weapon types get a hook each but share one slot and attachment name, so a weapon of
// another class takes the place of the one before it.
std::vector<EquipHook> EquipSystem::CatFigureHooks() {
    static constexpr KindType kHooked[] = {{"hat", EquipType::Hat},
                                           {"shirt", EquipType::Shirt},
                                           {"ear", EquipType::Ear},
                                           {"tail", EquipType::Tail},
                                           {"mouth", EquipType::Mouth},
                                           {"eye", EquipType::Eye},
                                           {"body", EquipType::Body},
                                           {"weapon", EquipType::Weapon_Warrior},
                                           {"weapon", EquipType::Weapon_Ranger},
                                           {"weapon", EquipType::Weapon_Assassin},
                                           {"weapon", EquipType::Weapon_Mage},
                                           {"weapon", EquipType::Weapon_Support}};
    std::vector<EquipHook> hooks;
    for (const KindType& entry : kHooked)
        hooks.push_back({entry.type, "default", {entry.name}, {entry.name}});
    return hooks;
}

// Both components get a copy. Their Start runs it once, so it has to be set before then to be
// called there.
void EquipSystem::SetCallBack(std::function<void()> callback) {
    if (target) target->m_Callback = callback;
    if (targetGraphic) targetGraphic->m_Callback = callback;
}

void EquipSystem::Equip(const std::shared_ptr<EquipAsset>& asset) {
    if (!asset) return;
    // The first hook of the type wins; a second one with the same type would not be reached.
    auto hook = std::find_if(equippables.begin(), equippables.end(),
                             [&](const EquipHook& h) { return h.type == asset->equipType; });
    if (hook == equippables.end()) {
        engine::Debug::LogError("---- EquipSystem: no hook for equip type " + TypeText(asset->equipType));
        return;
    }
    const auto& data = GetSkeletonData();
    if (!data) {
        engine::Debug::LogError("---- EquipSystem: no skeleton data on " + sceneObject()->name());
        return;
    }
    // The shortest of the three lists bounds the loop, so no index runs past any of them. One slot
    // with three sprites gives 1 and leaves two sprites unused; an asset without sprites gives 0
    // and only the warning.
    const size_t count = std::min({hook->slot.size(), hook->templateAttachment.size(), asset->sprite.size()});
    if (count < hook->slot.size())
        engine::Debug::LogWarning("---- EquipSystem: equip type " + TypeText(asset->equipType) + " has " +
                                  std::to_string(asset->sprite.size()) + " sprites for " +
                                  std::to_string(hook->slot.size()) + " slots");
    for (size_t i = 0; i < count; ++i) {
        const int slotIndex = data->FindSlotIndex(hook->slot[i]);
        if (slotIndex < 0) {
            engine::Debug::LogError("---- EquipSystem: no slot " + hook->slot[i] + " in " + data->name());
            // A missing slot skips just its own sprite; i still moves on, so later sprites keep
            // their matching slots.
            continue;
        }
        auto attachment = GetAttachment(asset, i, *hook, slotIndex);
        if (!attachment) continue;
        // Both components may be set, and then they share the same attachment object.
        if (target) target->Equip(slotIndex, hook->templateAttachment[i], attachment);
        if (targetGraphic) targetGraphic->Equip(slotIndex, hook->templateAttachment[i], attachment);
    }
}

std::shared_ptr<engine::Attachment> EquipSystem::GetAttachment(const std::shared_ptr<EquipAsset>& asset,
                                                               size_t i, const EquipHook& hook,
                                                               int slotIndex) {
    // The key is the asset's pointer, not its content, so two equal assets are remapped
    // separately. The map's shared pointer also keeps the asset alive until the cache is emptied.
    auto& places = cachedAttachments[asset];
    if (places.size() < asset->sprite.size()) places.resize(asset->sprite.size());
    // This has to come before the cloning: once a place is filled, the asset's own sprite is gone
    // and the cache is where the picture is found.
    if (places[i]) return places[i];
    const auto templateSkin = skeletonDataAsset->FindSkin(hook.templateSkin);
    const auto templateAttachment =
        templateSkin ? templateSkin->GetAttachment(slotIndex, hook.templateAttachment[i]) : nullptr;
    if (!templateAttachment) {
        engine::Debug::LogError("---- EquipSystem: no template attachment " + hook.templateAttachment[i] +
                                " in skin " + hook.templateSkin);
        return nullptr;
    }
    // Cloning leaves the skeleton's template as it was, so other figures on the same skeleton data
    // are not redressed. If no clone results, the place stays empty and the sprite is kept.
    places[i] = templateAttachment->CloneWithImage(asset->sprite[i], sourceMaterial, applyPMA);
    // The attachment holds the picture now; the asset lets its sprite go.
    if (places[i]) asset->sprite[i].reset();
    return places[i];
}

// Skins that already took an attachment hold it by their own shared pointer, so emptying the cache
// does not undress the figure.
void EquipSystem::ForgetAttachments() {
    for (auto& [asset, places] : cachedAttachments)
        for (auto& place : places) place.reset();
    cachedAttachments.clear();
    PartCatUtilNew::Instance().ClearMemory();
}

// Also runs from OnDestroy, where either component reference may be unset.
void EquipSystem::Clear() {
    if (target) target->DestroyRuntimeAtlas();
    if (targetGraphic) targetGraphic->DestroyRuntimeAtlas();
    ForgetAttachments();
}

// The repacking comes first, while the cached attachments and part pictures are still held; they
// are let go only afterwards.
void EquipSystem::Done() {
    if (target) target->OptimizeSkin();
    if (targetGraphic) targetGraphic->OptimizeSkin();
    ForgetAttachments();
}
