#pragma once
// The skin a skeleton wears while it is dressed in cat parts: the world form (EquipsVisualsComponent)
// and the canvas form (EquipsVisualsComponentGraphic) share everything but the skeleton they dress,
// the name of their work skin and what they free when destroyed.
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Attachment;
class CanvasSkeleton;
class Material;
class Skin;
class SkeletonPlayer;
class Texture2D;
class WorldSkeleton;
}  // namespace engine

class EquipsVisuals : public engine::Behaviour {
public:
    std::string templateSkinName;
    std::shared_ptr<engine::Skin> equipsSkin;
    std::shared_ptr<engine::Skin> collectedSkin;  // "Collected skin", the repack's work skin
    std::shared_ptr<engine::Material> runtimeMaterial;
    std::shared_ptr<engine::Texture2D> runtimeAtlas;
    std::function<void()> m_Callback;

    // Makes the work skin (from the template skin) and wears it when the skeleton has its data (else the
    // first Equip does), then runs m_Callback.
    void Start() override;
    // Puts attachment into the work skin at the slot and name, wears the skin again and refreshes.
    void Equip(int slotIndex, const std::string& attachmentName,
               std::shared_ptr<const engine::Attachment> attachment);
    // The data's default skin plus the work skin, repacked into one atlas and worn.
    void OptimizeSkin();
    // Slots back to the set-up pose, then the current animation state applied.
    void RefreshSkeletonAttachments();
    // Drops the runtime atlas and material.
    void DestroyRuntimeAtlas();

protected:
    explicit EquipsVisuals(std::string workSkinName) : m_WorkSkinName(std::move(workSkinName)) {}
    // The skeleton dressed (initialised on first need); null when there is none.
    virtual engine::SkeletonPlayer* Player() const = 0;
    virtual const engine::Material* SkeletonMaterial() const = 0;

private:
    bool EnsureSkin();
    std::string m_WorkSkinName;
};

class EquipsVisualsComponent : public EquipsVisuals {
public:
    EquipsVisualsComponent() : EquipsVisuals("default") {}
    engine::Ref<engine::WorldSkeleton> skeletonAnimation;

protected:
    engine::SkeletonPlayer* Player() const override;
    const engine::Material* SkeletonMaterial() const override;
};

class EquipsVisualsComponentGraphic : public EquipsVisuals {
public:
    EquipsVisualsComponentGraphic() : EquipsVisuals("Equips") {}
    engine::Ref<engine::CanvasSkeleton> skeletonAnimation;

    // Wears skin and refreshes.
    void OptimizeSkin(std::shared_ptr<engine::Skin> skin);
    using EquipsVisuals::OptimizeSkin;
    void OnDestroy() override { DestroyRuntimeAtlas(); }

protected:
    engine::SkeletonPlayer* Player() const override;
    const engine::Material* SkeletonMaterial() const override;
};
