#pragma once
// The labyrinth floor view: rows of slots along a 30-degree diagonal, the player's figure, the portal,
// a draw order by height and a camera point dragged along the diagonal. It also holds the floor's tap
// rules and tap gate.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Types.h"
#include "modes/labyrinth/ITouchHandler.h"
#include "modes/labyrinth/MFHero.h"
#include "modes/labyrinth/MFMapData.h"
#include "modes/labyrinth/MFSlot.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
class MFPortal;

// In the scene the floor is drawn under the "MFWorld" root ("Camera" with its follower,
// "CameraMaster", "Content", "Ground"); without it the view keeps only its data.
class MFMap : public engine::Behaviour, public ITouchHandler {
public:
    static constexpr float DEGREE_LINE_CENTER = 30.0f;
    static constexpr float DEGREE_ROW_MAP = 150.0f;
    static constexpr float DISTANCE_ROW = 3.0f;
    static constexpr float DISTANCE_SLOT = 1.8f;
    static constexpr float kCos30 = 0.8660254f;
    static constexpr float kSin30 = 0.5f;
    static constexpr float kCameraSlope = 0.57735026f;
    static constexpr engine::Vec2 kSlotCentreOffset{3.0f, 1.5f};
    static constexpr float kGoCenterOffset = 3.9f;
    static constexpr float kPortalStopOffset = 0.8f;
    static constexpr float kUnblockDelay = 0.1f;
    static constexpr const char* kWorldPath = "MFWorld";
    static constexpr engine::Vec2 GROUND_PIECE_OFFSET{11.61f, 6.952f};
    static constexpr engine::Vec2 GROUND_FIRST_OFFSET{0.0f, -1.45f};

    // Row point of row i: (3i cos 30, 3i sin 30).
    static engine::Vec2 RowPoint(int rowIndex);
    // Slot j of a row of n slots: centred on the row point + (3, 1.5), 1.8 apart along 150 degrees,
    // slot 0 at the upper-left end.
    static engine::Vec2 SlotPosition(int rowIndex, int slotIndex, int slotCount);

    // Builds the floor view.
    void LayoutMap(std::shared_ptr<MFMapData> mapData);
    // Moves to a new status of the same floor after delay seconds.
    void UpdateMap(std::shared_ptr<MFMapData> mapDataNew, float delay);
    // Ends the advance and any pending update, and forgets the layout, the figure and the portal.
    void ClearMap();
    // ClearMap, then LayoutMap 0.1 s later.
    void TestResetMap(std::shared_ptr<MFMapData> mapData);
    bool HasLayoutMap() const { return _hasLayoutMap; }
    // With a portal: marks the advance and walks the figure to 0.8 left of it.
    void MoveToPortal();
    void MovePlayerToNextRow(int nextRowIdx, int nextSlotIdx);
    void GoCenter(bool slideCamera);
    void SetCamMasterObjectPosition(float xPointMaster);
    // True closes the gate at once; false opens it 0.1 s later.
    void SetBlockClick(bool blocked);
    // Draw order: by height, higher first, orders 0, 5, 10, ...
    void SortListSlotObject();

    // Tap rules.
    void OnSlotClick(std::shared_ptr<MFSlotData> slotData);
    void OnPortalClick();
    void ShowPopupItemDescription(const std::string& msg);

    // Camera dragging.
    void OnClick(engine::Vec2) override {}
    void OnPointerDown(engine::Vec2 point) override;
    void OnEndDrag(engine::Vec2, float) override {}
    void OnDrag(engine::Vec2 point) override;
    void OnBeginDrag(engine::Vec2 point) override;

    void Start() override;
    void Update() override;

    std::vector<MFRow> m_ListMFRow;
    std::unique_ptr<MFHero> m_HeroPlayer;
    std::optional<engine::Vec2> m_PortalPosition;
    bool m_PortalOpen = false;
    // The floor-complete animation played (a floor without portal reached its last row).
    bool m_PlayedFloorComplete = false;
    bool m_BlockClick = false;
    std::string pathSpine;
    // The camera point (it starts at the origin of the diagonal).
    engine::Vec2 m_CameraPoint{0, 0};
    engine::Vec2 _posInitCameraMasterObj{0, 0};
    engine::Vec2 _sizeViewPortInWorld{17.78f, 10.0f};
    engine::Vec2 _sizeCanvas{1280.0f, 720.0f};
    float _limitCamMasterLeft = 3.0f;
    float _limitCamMasterRight = 3.0f;
    // Positions of the objects in draw order, and the orders they got.
    std::vector<engine::Vec2> m_SortedPositions;
    std::vector<int> m_SortedOrders;
    std::shared_ptr<MFMapData> _currentMapData;
    bool _onGoingAdvanceToNextFloor = false;
    engine::Ref<engine::SceneObject> m_TfMapContent;
    engine::Ref<engine::SceneObject> m_TfMapGround;
    engine::Ref<engine::SceneObject> m_TfCameraMasterObject;
    engine::Ref<engine::SceneObject> m_TfTagBossContainer;
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<MFPortal> m_Portal;

private:
    engine::Routine DelayUpdateMap(std::shared_ptr<MFMapData> mapDataNew, float delay);
    void ShowLastRowState();
    void ClampAndPlaceCamera(float x);
    void LayoutViews();
    void LayoutGround(float groundEnd);
    void TapSlot(size_t row, size_t slot);
    void ShowGate();

    bool _hasLayoutMap = false;
    engine::RoutineHandle _updateRoutine;
    engine::TimerId _unblockTimer{};
    bool _cameraSliding = false;
    float _slideFrom = 0, _slideTo = 0, _slideTime = 0;
    engine::Vec2 _posCanvasBeginDrag{0, 0};
    engine::Vec2 _posObjectMasterBeginDrag{0, 0};
};
