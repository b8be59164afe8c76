#pragma once
// The paged two-side guild-war map: both sides side by side on vertical parts of ten places each, the
// parts and buildings pooled and recycled while the player drags the map up and down, with a glide on
// release and a slide between the ally and enemy halves. The guild home resets the remembered view.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "guild/war/GuildWarData.h"
#include "guild/war/WarMapPart.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class MovementHandler;
class WarBase;

class ScrollWarMap : public engine::Behaviour,
                     public engine::PointerDownReceiver,
                     public engine::DragBeginReceiver,
                     public engine::DragReceiver,
                     public engine::DragEndReceiver {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/ScrollWarMap";
    static constexpr float WIDTH_MAP_PART = 2272;
    static constexpr float HEIGHT_MAP_PART = 650;
    static constexpr int NUM_BASE_PER_PART = 10;
    static constexpr float kEnemySideX = -1136;
    static constexpr float kSideMoveSeconds = 0.3f;
    static constexpr float kRememberSeconds = 0.5f;
    static constexpr float kMaxSpeed = 1800;
    static constexpr float kStopSeconds = 0.8f;

    static float LastYScroll;
    static bool LastNavigateWardSideAlly;
    static engine::Ref<ScrollWarMap> Instance;

    // The map from its template under parent.
    static ScrollWarMap* Create(engine::SceneObject* parent);
    static void RegisterTemplate();

    ScrollWarMap();
    ~ScrollWarMap() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetWarData(const GuildWarData& data);
    void RefreshWarData(const GuildWarData& data);
    void ScrollMapToPosition(bool onAllySide, float yScroll);
    void MoveToAllyMap();
    void MoveToEnemyMap();
    void CheckMapScroll();
    WarMapPart* GetPoolMapPart(int partType);
    WarBase* GetPoolWarBase(WarBaseType baseType);

    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;

    // The content's vertical limits: 0 to parts x 650 - own height.
    float MaxY() const;

    engine::Ref<engine::Transform> m_Content;
    std::unique_ptr<MovementHandler> m_MovementHandler;
    engine::Ref<engine::SceneObject> m_GroupMapPart;
    engine::Ref<engine::SceneObject> m_GroupBase;
    engine::Vec2 m_CanvasSize{1136, 640};
    engine::Vec2 m_Size{1136, 640};
    GuildWarData m_GuildWarData;
    std::vector<WarMapPartInfo> m_LstMapPartInfo;
    std::vector<engine::Ref<WarBase>> m_LstPoolWarBase;
    std::vector<engine::Ref<WarMapPart>> m_LstPoolMapPart;
    engine::Vec2 m_DragStartPoint{};
    engine::Vec2 m_DragStartContent{};
    float m_DragStartTime = 0;

private:
    void FillPools();
    void ReturnPart(WarMapPartInfo& info);
    engine::Vec2 CanvasPoint(engine::Vec2 screen) const;
};
