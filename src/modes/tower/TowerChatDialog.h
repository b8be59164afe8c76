#pragma once
// The speech bubble that follows a world point: tower lines on the tower map, campaign lines over the
// idle show's first hero.
#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class Transform;
class Text;
class TreeBuilder;
}  // namespace engine

class TowerChatDialog : public engine::Behaviour {
public:
    static constexpr int CHAT_TOWER = 1;
    static constexpr int CHAT_CAMPAIGN = 2;

    // The bubble's widgets on b (the bubble's root); path is b's path from the template root.
    static void Build(engine::TreeBuilder& b, const std::string& path);

    // Fills both line arrays from the texts.
    void Awake() override;
    void Start() override;
    // Placed again each frame.
    void Update() override;
    void LoadTextDialog(int type);
    void SetPointChatDialog(engine::Vec2 point, int type);
    void UpdatePosition(engine::Vec2 point);
    void MapToWordPoint();
    // The anchored position of a screen point on a canvas 640 units high centred on a screen of that size.
    static engine::Vec2 CanvasPoint(engine::Vec3 screen, float width, float height);

    engine::Ref<engine::Text> m_TextChat;
    engine::Vec2 m_PointWordToMap{};
    engine::Ref<engine::Transform> m_Transform;
    std::array<std::string, 8> m_ArrChatTower{};
    std::array<std::string, 2> m_ArrChatCampaign{};
};
