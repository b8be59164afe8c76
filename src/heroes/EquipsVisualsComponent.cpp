/*
 * Keeps a work skin for a skeleton, changes it one attachment at a time and can repack the result
 * into a single atlas. EnsureSkin makes the work skin on first need, Equip writes into it and
 * OptimizeSkin merges it with the default skin and shows the repacked copy. The work skin survives
 * repacking, so dressing can go on later, but the figure then shows the work skin until the next
 * OptimizeSkin. The shared steps reach the skeleton through Player and SkeletonMaterial, which
 * each component supplies for its own kind of player.
 */
#include "heroes/EquipsVisualsComponent.h"

#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/Material.h"
#include "engine/SceneObject.h"
#include "engine/Skeleton.h"
#include "engine/SkeletonData.h"
#include "engine/Skin.h"
#include "engine/Texture2D.h"
#include "engine/WorldSkeleton.h"

namespace {

// Initializes a player that has data but no skeleton yet, so dressing does not depend on the
// player having started first. Null when there is no player or no skeleton comes of it.
engine::Skeleton* SkeletonOf(engine::SkeletonPlayer* player) {
    if (!player) return nullptr;
    if (!player->skeleton() && player->skeletonData()) player->Initialize();
    return player->skeleton();
}

}  // namespace

bool EquipsVisuals::EnsureSkin() {
    if (equipsSkin) return true;
    engine::Skeleton* skeleton = SkeletonOf(Player());
    if (!skeleton) {
        engine::Debug::LogError("---- Equips visuals without a skeleton on " + sceneObject()->name());
        return false;
    }
    equipsSkin = std::make_shared<engine::Skin>(m_WorkSkinName);
    // Starting from a copy of the template skin keeps parts that are never dressed visible and
    // leaves the shared template unchanged; without such a skin the work skin starts empty.
    if (auto templateSkin = skeleton->data().FindSkin(templateSkinName)) equipsSkin->CopyAll(*templateSkin);
    skeleton->SetSkin(equipsSkin);
    RefreshSkeletonAttachments();
    return true;
}

void EquipsVisuals::Start() {
    // A figure not given its skeleton yet (an empty slot, a hero shown by its template figure) makes the
    // skin when it is first dressed.
    engine::SkeletonPlayer* player = Player();
    // A missing player still goes to EnsureSkin, which logs it; only a player without data is
    // passed over quietly. The callback below runs in each case.
    if (!player || player->skeletonData()) EnsureSkin();
    if (m_Callback) m_Callback();
}

void EquipsVisuals::Equip(int slotIndex, const std::string& attachmentName,
                          std::shared_ptr<const engine::Attachment> attachment) {
    if (!EnsureSkin()) return;
    equipsSkin->SetAttachment(slotIndex, attachmentName, std::move(attachment));
    // Set again on every call because OptimizeSkin may have put the repacked skin on the skeleton
    // in the meantime.
    SkeletonOf(Player())->SetSkin(equipsSkin);
    RefreshSkeletonAttachments();
}

void EquipsVisuals::OptimizeSkin() {
    engine::Skeleton* skeleton = SkeletonOf(Player());
    if (!skeleton) {
        engine::Debug::LogError("---- Equips visuals without a skeleton on " + sceneObject()->name());
        return;
    }
    if (!collectedSkin) collectedSkin = std::make_shared<engine::Skin>("Collected skin");
    collectedSkin->Clear();
    if (auto defaultSkin = skeleton->data().defaultSkin()) collectedSkin->CopyAll(*defaultSkin);
    // Copied after the default skin so that an equipped attachment replaces a default one with the
    // same slot and name.
    if (equipsSkin) collectedSkin->CopyAll(*equipsSkin);
    DestroyRuntimeAtlas();
    engine::RepackedSkin repacked =
        collectedSkin->Repack("Repacked skin", SkeletonMaterial(), {1024, 2, false});
    // Kept in members so that DestroyRuntimeAtlas can release them before the next repack or on
    // Clear.
    runtimeMaterial = repacked.material;
    runtimeAtlas = repacked.texture;
    collectedSkin->Clear();
    skeleton->SetSkin(repacked.skin);
    RefreshSkeletonAttachments();
}

void EquipsVisuals::RefreshSkeletonAttachments() {
    engine::SkeletonPlayer* player = Player();
    engine::Skeleton* skeleton = player ? player->skeleton() : nullptr;
    if (!skeleton) return;
    // Slots return to the setup pose to pick up attachments from the new skin; applying the
    // animation state right after restores the current pose, which would otherwise be lost until
    // the next animation update.
    skeleton->SetSlotsToSetupPose();
    if (auto* state = player->state()) state->Apply(*skeleton);
}

void EquipsVisuals::DestroyRuntimeAtlas() {
    runtimeMaterial.reset();
    runtimeAtlas.reset();
}

engine::SkeletonPlayer* EquipsVisualsComponent::Player() const { return skeletonAnimation.get(); }

const engine::Material* EquipsVisualsComponent::SkeletonMaterial() const {
    return skeletonAnimation ? skeletonAnimation->material().get() : nullptr;
}

engine::SkeletonPlayer* EquipsVisualsComponentGraphic::Player() const { return skeletonAnimation.get(); }

const engine::Material* EquipsVisualsComponentGraphic::SkeletonMaterial() const {
    return skeletonAnimation ? skeletonAnimation->material().get() : nullptr;
}

// Shows a skin that is already finished, with no merging or repacking; the work skin and the
// runtime atlas stay as they are. Without a skeleton it does nothing and logs nothing.
void EquipsVisualsComponentGraphic::OptimizeSkin(std::shared_ptr<engine::Skin> skin) {
    engine::Skeleton* skeleton = SkeletonOf(Player());
    if (!skeleton) return;
    skeleton->SetSkin(std::move(skin));
    RefreshSkeletonAttachments();
}
