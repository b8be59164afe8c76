#pragma once
// An older idle background: three parts side by side, and every part that leaves the screen on the left
// moved to the right end, so the picture scrolls without end as the camera moves right. AutoMapPart is
// one part; BoatMerry a boat moved between two canvas points. Nothing in the client places them.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class BoxCollider2D;
class Camera;
class SceneObject;
class Sprite;
class SpriteRenderer;
class Transform;
class TreeBuilder;
}  // namespace engine

class ActionRepeatTimer;

class AutoMapPart : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Campaign/AutoMapPart";

    engine::Ref<engine::BoxCollider2D> m_BoxCollider;
    engine::Transform* m_Transform = nullptr;  // the part's own
    engine::Ref<engine::SpriteRenderer> m_SpriteRendererBgr;

    void Awake() override;
    // The collider's size, (1, 1) without one.
    engine::Vec2 GetSize() const;
    engine::Vec2 GetPosition() const;
    void SetPosition(engine::Vec2 pos);
    void SetSpriteBgr(std::shared_ptr<const engine::Sprite> sprite);
};

class AutoCampaignBgr : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Campaign/AutoCampaignBgr";
    static constexpr int NUM_PART = 3;

    static void Build(engine::TreeBuilder& b, const std::string& path);
    // kTemplatePath and AutoMapPart's.
    static void RegisterTemplates();

    AutoCampaignBgr();
    ~AutoCampaignBgr() override;

    float m_yOffset = 0;
    std::vector<engine::Ref<AutoMapPart>> m_LstGoMapPart;
    engine::Vec2 m_PartSize{12.8f, 6.4f};
    engine::Vec2 m_LastPartPosition{};
    std::unique_ptr<ActionRepeatTimer> m_TimerCheckMap;
    engine::Ref<engine::SceneObject> m_GoMapPart;
    engine::Ref<engine::Camera> m_Camera;

    void Start() override;
    void Update() override;
    void InitMap();
    void CheckMap();
};

class BoatMerry : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Campaign/BoatMerry";
    static void RegisterTemplate();

    void SetPosition(engine::Vec2 pos);
    void Travel(engine::Vec2 point1, engine::Vec2 point2, float duration);
};
