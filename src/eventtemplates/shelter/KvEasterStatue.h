#pragma once
// One statue of the Easter carousel: its skeleton, name and current reward (or the empty look while
// the statue has an action), its scale and its moves between the carousel points.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "eventtemplates/shelter/KvEasterPrayEvent.h"

namespace engine {
class CanvasSkeleton;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

class KvEasterStatue : public engine::Behaviour {
public:
    static constexpr float kMoveTime = 0.4f;

    void SetStatueData(const KvEasterStatueData& data);
    void SetScale(float scale);
    engine::Vec2 GetPosition() const;
    void MoveStatue(engine::Vec2 newPos, float newScale);
    void OnClick();
    float CurrentScale() const { return _currentScale; }

    engine::Ref<engine::CanvasSkeleton> m_StatueSkeleton;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::SceneObject> m_GameItemExchange;
    engine::Ref<engine::SceneObject> m_GoRootScale;
    engine::Ref<engine::Transform> m_RecTransform;
    engine::Ref<engine::SceneObject> m_GameItemNull;
    std::function<void(KvEasterStatue*)> m_ClickCb;
    KvEasterStatueData m_StatueData;
    float _currentScale = 1;
};
