#pragma once
// The merchant's figure on the dungeon stage: his name and skeleton by merchant id (1 beans, 2 big eye,
// any other tooth decay), idle looping; a tap calls the screen.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class CanvasSkeleton;
class SceneObject;
class Text;
class Transform;
class TreeBuilder;
}  // namespace engine

class DungeonMerchantMen : public engine::Behaviour {
public:
    static constexpr const char* kSkeletonPrefix = "Spine/MerchantMen/Thuongnhan_";
    // Node b at path ("" or ending in "/"): the figure with its skeleton, the tap area and the name.
    static void Build(engine::TreeBuilder& b, const std::string& path);
    // The name key and the figure number of a merchant id.
    static const char* NameKeyOf(int merchantId);
    static int FigureOf(int merchantId);

    void Awake() override;

    // Shows him; a new id sets the name and loads the figure, the same id loads nothing.
    void SetMerchantId(int merchantId);
    void Show();
    void Hide();
    void Reset();
    void PlayAniIdle();
    // Only with an animation state and when track 0 is not already playing name.
    void PlayAnimation(const std::string& aniName, bool loop);
    void PlayAnimationOnce(const std::string& aniName);
    void DelayPlayAnimation(const std::string& aniName, float delay);
    void SetHeroScale(float scale);
    engine::Vec2 GetPosition() const;
    void SetPosition(engine::Vec2 position);
    void OnClick();
    void SetClickCallback(std::function<void()> cb) { m_ClickCallback = std::move(cb); }

    engine::Ref<engine::SceneObject> m_GoMesh;
    engine::Ref<engine::SceneObject> m_GoClickArea;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::CanvasSkeleton> m_SkeletonGraphic;
    engine::Transform* m_Transform = nullptr;
    std::function<void()> m_ClickCallback;
    std::string m_StrAniIdle = "Idle";
    int m_CurrentMerchantId = -1;
};
