/*
 * Lays out one labyrinth floor from its map data, walks the player's figure over it and turns taps
 * into popups or requests. LayoutMap builds rows, portal, figure, views and ground; UpdateMap
 * later plays a move on that layout in a coroutine, and ClearMap takes views and state away before
 * another floor is laid out. A row and slot index address the same place in the data and in the
 * slot lists, so the two must stay parallel. Popups share one click gate, which closes at once and
 * reopens after a delay. Camera moves, whether dragged, slid or set, end in ClampAndPlaceCamera.
 */
#include "modes/labyrinth/MFMap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Debug.h"
#include "engine/Ease.h"
#include "engine/Instantiate.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "frame/base/CanvasHelper.h"
#include "frame/popups/PopupFullScreenEffect.h"
#include "frame/popups/PopupMessage.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/CameraFollower.h"
#include "modes/VuzivadidaScene.h"
#include "modes/labyrinth/ITouchProcessor.h"
#include "modes/labyrinth/MFFloorTemplates.h"
#include "modes/labyrinth/MFPortal.h"
#include "modes/labyrinth/MonoClickable.h"
#include "modes/labyrinth/PopupMFChooseDifficulty.h"
#include "modes/labyrinth/PopupMFChooseSupport.h"
#include "modes/labyrinth/PopupMFStage.h"
#include "requests/DataSender.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"

namespace {

constexpr float kSlideSeconds = 0.5f;
// A fixed wait that does not depend on arrival. At the figure's speed of 6.1 it covers about 3
// units of walking before the row is cleared.
constexpr float kUpdateWalkSeconds = 0.5f;

// Can be null, so callers test the result before sending.
DataSender* Sender() { return GameContext::GetIntance().dataSender.get(); }

// Returns null when the template yields no object, and callers then go on without that view.
engine::SceneObject* Make(const char* path, engine::SceneObject* parent, engine::Vec2 at) {
    engine::SceneObject* object = MFFloorTemplates::Make(path, parent);
    if (object) object->transform()->SetLocalPosition({at.x, at.y, 0});
    return object;
}

// Walks by index and so relies on Destroy leaving the child list as it is during the loop. A
// removal on the spot would shift the indexes and skip children.
void DestroyChildren(engine::SceneObject* parent) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) engine::Destroy(parent->GetChild(i));
}

// Opens the gate again when a popup closes; a popup that could not open leaves the floor usable.
template <class Popup>
void UnblockOnClose(MFMap* map, Popup* popup) {
    if (!popup) {
        map->SetBlockClick(false);
        return;
    }
    // The popup holds this callback and may close after the map is gone, hence a tested reference
    // instead of the raw pointer.
    popup->m_CloseCb = [ref = engine::Ref<MFMap>(map)] {
        if (ref) ref->SetBlockClick(false);
    };
}

}  // namespace

// Rows climb to the right along a 30 degree line through the origin, where row 0 lies. Row 2 is
// two DISTANCE_ROW along it.
engine::Vec2 MFMap::RowPoint(int rowIndex) {
    return {DISTANCE_ROW * static_cast<float>(rowIndex) * kCos30,
            DISTANCE_ROW * static_cast<float>(rowIndex) * kSin30};
}

// Slots of a row run down to the right, centred on the row's point. With three slots half is one
// DISTANCE_SLOT: slot 0 lies that far up and left, slot 1 on the point, slot 2 that far down and
// right. The centre offset is then added to each.
engine::Vec2 MFMap::SlotPosition(int rowIndex, int slotIndex, int slotCount) {
    const engine::Vec2 c = RowPoint(rowIndex);
    const float half = static_cast<float>(slotCount - 1) * DISTANCE_SLOT / 2;
    const float j = static_cast<float>(slotIndex);
    return {c.x - half * kCos30 + j * DISTANCE_SLOT * kCos30 + kSlotCentreOffset.x,
            c.y + half * kSin30 - j * DISTANCE_SLOT * kSin30 + kSlotCentreOffset.y};
}

// Each scene object is optional. The methods that use one test for it, so positions and state are
// still computed when the world is absent.
void MFMap::Start() {
    if (engine::SceneObject* world = engine::SceneObject::Find(kWorldPath)) {
        m_TfMapContent = world->FindChild("Content");
        m_TfMapGround = world->FindChild("Ground");
        m_TfCameraMasterObject = world->FindChild("CameraMaster");
        if (engine::SceneObject* camera = world->FindChild("Camera")) {
            m_Camera = camera->Get<engine::Camera>();
            if (auto* follower = camera->Get<CameraFollower>(); follower && m_TfCameraMasterObject)
                follower->SetMaster(m_TfCameraMasterObject->transform());
        }
    }
    if (m_TfCameraMasterObject) {
        // This starting point also anchors the sloped line on which ClampAndPlaceCamera keeps the
        // camera.
        _posInitCameraMasterObj = m_TfCameraMasterObject->transform()->position().xy();
        m_CameraPoint = _posInitCameraMasterObj;
    }
    if (m_Camera) {
        // Opposite viewport corners give the visible size in world units, which OnDrag uses to
        // convert finger travel. It is measured once, so it holds for the camera's zoom at this
        // moment.
        const engine::Vec3 a = m_Camera->ViewportToWorldPoint({0, 0, 0});
        const engine::Vec3 b = m_Camera->ViewportToWorldPoint({1, 1, 0});
        _sizeViewPortInWorld = {std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    m_TfTagBossContainer = sceneObject()->FindChild("TagBossContainer");
    _sizeCanvas = CanvasHelper::GetCanvasSize();
    if (auto* touch = sceneObject()->Get<ITouchProcessor>())
        touch->SetTouchInCanvasMode(engine::SceneObject::Find("Canvas"), this);
}

// Expects the slot list, the portal position and the figure to be filled in already, as LayoutMap
// does. Without a content node no views are made.
void MFMap::LayoutViews() {
    if (!m_TfMapContent) return;
    engine::SceneObject* content = m_TfMapContent.get();
    for (size_t i = 0; i < m_ListMFRow.size(); ++i)
        for (size_t j = 0; j < m_ListMFRow[i].m_ListMFSlot.size(); ++j) {
            MFSlot& slot = m_ListMFRow[i].m_ListMFSlot[j];
            engine::SceneObject* go = Make("Prefabs/Vuzivadida/MFSlot", content, slot.m_Position);
            if (!go) continue;
            go->SetName("MFSlot_" + std::to_string(i) + "_" + std::to_string(j));
            // Captures indexes instead of a slot pointer. TapSlot checks them again, so a tap that
            // comes after the rows were cleared finds nothing and is ignored.
            if (engine::SceneObject* box = go->FindChild("ClickBox"))
                if (auto* clickable = box->Get<MonoClickable>())
                    clickable->m_ClickedCb = [ref = engine::Ref<MFMap>(this), i, j] {
                        if (ref) ref->TapSlot(i, j);
                    };
            // LayoutMap set this data before the slot had a view, so it is handed over once more
            // after SetView for the slot to show it.
            auto data = slot._slotData;
            slot.SetView(go, m_TfTagBossContainer.get());
            slot.SetSlotData(data);
        }
    if (m_PortalPosition)
        if (engine::SceneObject* go = Make("Prefabs/Vuzivadida/MFPortal", content, *m_PortalPosition)) {
            go->SetName("MFPortal");
            m_Portal = engine::Ref<MFPortal>(go->Get<MFPortal>());
            if (m_Portal)
                m_Portal->SetClickCb([ref = engine::Ref<MFMap>(this)] {
                    if (ref) ref->OnPortalClick();
                });
        }
    if (m_HeroPlayer)
        if (engine::SceneObject* go =
                Make("Prefabs/Vuzivadida/MFHero", content, m_HeroPlayer->GetMFObjectPosition())) {
            go->SetName("HeroPlayer");
            m_HeroPlayer->SetView(go);
            m_HeroPlayer->FaceRight();
            m_HeroPlayer->SetBase("Images/Vuzivadida/shadow_player");
            m_HeroPlayer->SetHeroKey(GameContext::GetIntance().m_PlayerAvatarId);
        }
}

// Lays pieces from one step before the first offset until x reaches groundEnd. With a first x of
// 0, a step of 10 and an end of 25 they stand at -10, 0, 10 and 20; the one at 30 is not made. The
// step's x must be positive, as nothing else ends the loop.
void MFMap::LayoutGround(float groundEnd) {
    if (!m_TfMapGround) return;
    engine::SceneObject* ground = m_TfMapGround.get();
    std::vector<engine::SceneObject*> pieces;
    float x = GROUND_FIRST_OFFSET.x - GROUND_PIECE_OFFSET.x;
    for (int k = -1; x < groundEnd; ++k) {
        const engine::Vec2 at{GROUND_FIRST_OFFSET.x + static_cast<float>(k) * GROUND_PIECE_OFFSET.x,
                              GROUND_FIRST_OFFSET.y + static_cast<float>(k) * GROUND_PIECE_OFFSET.y};
        x = at.x;
        if (x >= groundEnd) break;
        if (engine::SceneObject* piece = Make("Prefabs/Vuzivadida/MFGroundPiece", ground, at))
            pieces.push_back(piece);
    }
    // Decorations by the pieces' order; pieces that do not exist are skipped.
    auto show = [&pieces](size_t piece, int child, bool on) {
        if (piece >= pieces.size() || child >= pieces[piece]->childCount()) return;
        pieces[piece]->GetChild(child)->SetActive(on);
    };
    // The list starts at k = -1, so index 1 is the piece at GROUND_FIRST_OFFSET and index 3 lies
    // two steps further, provided each piece could be made.
    show(1, 0, true);
    show(1, 1, true);
    show(3, 0, true);
    // The last piece, whatever its index, shows child 3 in place of child 2.
    if (!pieces.empty()) {
        show(pieces.size() - 1, 2, false);
        show(pieces.size() - 1, 3, true);
    }
    engine::Debug::Log("------ X Ground/ X Content:" + std::to_string(x) + "/" + std::to_string(groundEnd));
}

// Reads the slot's data at the moment of the tap, so the click works on what the slot holds now,
// not on what it held at layout.
void MFMap::TapSlot(size_t row, size_t slot) {
    if (row >= m_ListMFRow.size() || slot >= m_ListMFRow[row].m_ListMFSlot.size()) return;
    if (auto data = m_ListMFRow[row].m_ListMFSlot[slot]._slotData) OnSlotClick(data);
}

// Positions and state come first, views after them, and the last row state at the end, because it
// plays on the portal view. Null data leaves the current floor untouched.
void MFMap::LayoutMap(std::shared_ptr<MFMapData> mapData) {
    if (!mapData) return;
    _currentMapData = mapData;
    _hasLayoutMap = true;
    pathSpine = Constants::DEFAULT_LANGUAGE == Language::EN ? "Spine/Vuzivadida/Eng/chien thang"
                                                            : "Spine/Vuzivadida/chien thang";
    _limitCamMasterLeft = 3.0f;
    // Stays at the origin when the current row and slot match no slot in the data.
    engine::Vec2 playerSpot{0, 0};
    float endX = 0;
    m_ListMFRow.clear();
    for (size_t i = 0; i < mapData->m_ListRowData.size(); ++i) {
        MFRow row;
        // A null row becomes an empty one, so later rows keep their index. The two branches make
        // the conditional a temporary copy, which the const reference keeps alive for this pass.
        const auto& slots = mapData->m_ListRowData[i] ? mapData->m_ListRowData[i]->m_ListSlotData
                                                      : std::vector<std::shared_ptr<MFSlotData>>{};
        for (size_t j = 0; j < slots.size(); ++j) {
            MFSlot slot;
            slot.m_Position =
                SlotPosition(static_cast<int>(i), static_cast<int>(j), static_cast<int>(slots.size()));
            slot.SetSlotData(slots[j]);
            // Overwritten by each slot, so it ends as the x of the last slot in the last row that
            // has any. A portal replaces it below.
            endX = slot.m_Position.x;
            if (static_cast<int>(i) == mapData->m_CurrentRowIndex &&
                static_cast<int>(j) == mapData->m_CurrentSlotIndex)
                playerSpot = slot.m_Position;
            row.m_ListMFSlot.push_back(std::move(slot));
        }
        m_ListMFRow.push_back(std::move(row));
    }
    m_PortalPosition.reset();
    m_PortalOpen = false;
    m_PlayedFloorComplete = false;
    // The portal stands where the only slot of one more row would: after 5 rows this equals
    // SlotPosition(5, 0, 1).
    if (mapData->m_HasPortal) {
        const float r = static_cast<float>(mapData->m_ListRowData.size());
        m_PortalPosition = engine::Vec2{r * DISTANCE_ROW * kCos30 + kSlotCentreOffset.x,
                                        r * DISTANCE_ROW * kSin30 + kSlotCentreOffset.y};
        endX = m_PortalPosition->x;
    }
    _limitCamMasterRight = endX - 3.0f;
    SetCamMasterObjectPosition(_limitCamMasterLeft);
    m_HeroPlayer = std::make_unique<MFHero>();
    m_HeroPlayer->SetPosition(playerSpot);
    m_HeroPlayer->m_FaceRight = true;
    LayoutViews();
    // The new colliders have to take over the present gate state, which a layout does not change.
    ShowGate();
    LayoutGround(endX + 14.0f);
    After(kUnblockDelay, [this] { SortListSlotObject(); });
    // Uses the figure's position and the limits set above, and replaces the provisional camera
    // place at the left limit.
    GoCenter(false);
    ShowLastRowState();
}

// Once the last row is reached, a floor with a portal opens it, and one without plays the full
// screen effect instead. Before that a portal is shown closed, and a floor without one shows
// nothing.
void MFMap::ShowLastRowState() {
    if (!_currentMapData) return;
    if (_currentMapData->HasReachLastRow()) {
        SoundManager::GetInstance().PlaySound("_Sfx/hero_emerge");
        if (m_PortalPosition) {
            m_PortalOpen = true;
            if (m_Portal) m_Portal->PlayOpen();
        } else {
            m_PlayedFloorComplete = true;
            PopupFullScreenEffect::ShowUp(pathSpine, "animation", {0, 0}, 1, 1);
        }
    } else if (m_PortalPosition) {
        m_PortalOpen = false;
        if (m_Portal) m_Portal->PlayClose();
    }
}

// Only one update runs at a time. A newer one stops the older in its wait, so the steps the older
// had not reached are dropped.
void MFMap::UpdateMap(std::shared_ptr<MFMapData> mapDataNew, float delay) {
    if (!mapDataNew) return;
    if (_updateRoutine.valid() && !_updateRoutine.done()) StopCoroutine(_updateRoutine);
    _updateRoutine = StartCoroutine(DelayUpdateMap(std::move(mapDataNew), delay));
}

// The data is taken by value, so the coroutine holds its own share of it across the waits.
engine::Routine MFMap::DelayUpdateMap(std::shared_ptr<MFMapData> mapDataNew, float delay) {
    // Replaced before the delay: a portal tap during the wait is already judged by the new data,
    // while the slots still show the old.
    _currentMapData = mapDataNew;
    co_await engine::WaitForSeconds{delay};
    MovePlayerToNextRow(mapDataNew->m_CurrentRowIndex, mapDataNew->m_CurrentSlotIndex);
    co_await engine::WaitForSeconds{kUpdateWalkSeconds};
    SoundManager::GetInstance().PlaySound("_Sfx/hero_altar");
    const int current = mapDataNew->m_CurrentRowIndex;
    if (current >= 0 && current < static_cast<int>(m_ListMFRow.size())) {
        engine::Debug::Log("-------- Clear row: " + std::to_string(current));
        auto& slots = m_ListMFRow[static_cast<size_t>(current)].m_ListMFSlot;
        // Each slot of the row is cleared, and the flag is true only for the one the player
        // stepped on.
        for (size_t j = 0; j < slots.size(); ++j)
            slots[j].ClearSlotItems(static_cast<int>(j) == mapDataNew->m_CurrentSlotIndex);
    }
    // Refreshes just the two rows ahead: from row 2 these are rows 3 and 4, from -1 rows 0 and 1.
    // A row missing in the layout or in the new data is skipped.
    for (int r = current + 1; r <= current + 2; ++r) {
        if (r < 0 || r >= static_cast<int>(m_ListMFRow.size()) ||
            r >= static_cast<int>(mapDataNew->m_ListRowData.size()) ||
            !mapDataNew->m_ListRowData[static_cast<size_t>(r)])
            continue;
        engine::Debug::Log("-------- Update data row: " + std::to_string(r));
        m_ListMFRow[static_cast<size_t>(r)].UpdateRowData(*mapDataNew->m_ListRowData[static_cast<size_t>(r)]);
    }
    ShowLastRowState();
}

// The coroutine is stopped first, since it would go on to use the rows and the figure released
// below. The click gate and _currentMapData are left as they are.
void MFMap::ClearMap() {
    if (_updateRoutine.valid() && !_updateRoutine.done()) StopCoroutine(_updateRoutine);
    _updateRoutine = {};
    _onGoingAdvanceToNextFloor = false;
    _hasLayoutMap = false;
    m_HeroPlayer.reset();
    m_PortalPosition.reset();
    m_PortalOpen = false;
    m_ListMFRow.clear();
    m_SortedPositions.clear();
    m_SortedOrders.clear();
    m_Portal = nullptr;
    DestroyChildren(m_TfMapContent.get());
    DestroyChildren(m_TfMapGround.get());
    DestroyChildren(m_TfTagBossContainer.get());
}

void MFMap::TestResetMap(std::shared_ptr<MFMapData> mapData) {
    ClearMap();
    // The lambda's copy of the pointer keeps the data alive until the timer fires.
    After(kUnblockDelay, [this, mapData] { LayoutMap(mapData); });
}

// The flag makes OnPortalClick ignore further taps during the walk, and ClearMap resets it. The
// figure stops kPortalStopOffset to the left of the portal's centre.
void MFMap::MoveToPortal() {
    if (!m_PortalPosition || !m_HeroPlayer) return;
    _onGoingAdvanceToNextFloor = true;
    m_HeroPlayer->MoveTo({m_PortalPosition->x - kPortalStopOffset, m_PortalPosition->y});
}

// Indexes outside the layout are ignored and the figure stays where it is.
void MFMap::MovePlayerToNextRow(int nextRowIdx, int nextSlotIdx) {
    if (!m_HeroPlayer || nextRowIdx < 0 || nextRowIdx >= static_cast<int>(m_ListMFRow.size())) return;
    const auto& slots = m_ListMFRow[static_cast<size_t>(nextRowIdx)].m_ListMFSlot;
    if (nextSlotIdx < 0 || nextSlotIdx >= static_cast<int>(slots.size())) return;
    m_HeroPlayer->MoveTo(slots[static_cast<size_t>(nextSlotIdx)].m_Position);
}

// The right limit is applied last, so it wins when a short floor makes the limits cross: with endX
// 5 they are 3 and 2, and any x becomes 2. The y follows from x along the slope through the
// starting point.
void MFMap::ClampAndPlaceCamera(float x) {
    x = std::max(x, _limitCamMasterLeft);
    x = std::min(x, _limitCamMasterRight);
    m_CameraPoint = {x, _posInitCameraMasterObj.y + (x - _posInitCameraMasterObj.x) * kCameraSlope};
    if (m_TfCameraMasterObject)
        m_TfCameraMasterObject->transform()->SetPosition({m_CameraPoint.x, m_CameraPoint.y, 0});
}

void MFMap::SetCamMasterObjectPosition(float xPointMaster) {
    // Ends a running slide, otherwise Update would pull the camera back to the slide's path in the
    // next frame.
    _cameraSliding = false;
    ClampAndPlaceCamera(xPointMaster);
}

void MFMap::GoCenter(bool slideCamera) {
    if (!m_HeroPlayer) return;
    const float target = m_HeroPlayer->GetMFObjectPosition().x + kGoCenterOffset;
    if (!slideCamera) {
        SetCamMasterObjectPosition(target);
        return;
    }
    _slideFrom = m_CameraPoint.x;
    // Clamped before the slide starts, so the easing covers only the distance the camera can go.
    // From 3 towards 20 with a right limit of 10 it eases to 10 over the full time, instead of
    // hitting the limit early.
    _slideTo = std::min(std::max(target, _limitCamMasterLeft), _limitCamMasterRight);
    _slideTime = 0;
    _cameraSliding = true;
}

// Both directions cancel a pending reopening. Without that, the timer of a popup just closed could
// open the gate under the next one.
void MFMap::SetBlockClick(bool blocked) {
    if (_unblockTimer) CancelTimer(_unblockTimer);
    _unblockTimer = 0;
    if (blocked) {
        m_BlockClick = true;
        ShowGate();
        return;
    }
    _unblockTimer = After(kUnblockDelay, [this] {
        _unblockTimer = 0;
        m_BlockClick = false;
        ShowGate();
    });
}

void MFMap::ShowGate() {
    // A closed gate takes the colliders away too, so nothing under the pointer looks tappable.
    auto gate = [this](engine::SceneObject* box) {
        if (auto* collider = box ? box->Get<engine::Collider2D>() : nullptr)
            collider->SetEnabled(!m_BlockClick);
    };
    for (MFRow& row : m_ListMFRow)
        for (MFSlot& slot : row.m_ListMFSlot)
            if (slot.View()) gate(slot.View()->FindChild("ClickBox"));
    if (m_Portal) gate(m_Portal->sceneObject());
}

// Ranks the objects by height on the floor: a higher y comes first and gets a lower order, so
// nearer objects are drawn over it. The sort is stable, so at equal y the figure precedes the
// portal, and both precede the slots.
void MFMap::SortListSlotObject() {
    struct Entry {
        engine::Vec2 position;
        MFSlot* slot;
        MFSlotObjectSortable* object;
    };
    std::vector<Entry> entries;
    if (m_HeroPlayer) entries.push_back({m_HeroPlayer->GetMFObjectPosition(), nullptr, m_HeroPlayer.get()});
    // The object is null when the portal has no view, yet its position still takes a rank.
    if (m_PortalPosition) entries.push_back({*m_PortalPosition, nullptr, m_Portal.get()});
    for (MFRow& row : m_ListMFRow)
        for (MFSlot& slot : row.m_ListMFSlot)
            if (slot.m_ObjectKind != MFSlotObjectKind::None)
                entries.push_back({slot.m_Position, &slot, slot.SlotObject()});
    engine::Debug::Log("--------- Refresh list sorting object:" + std::to_string(entries.size()));
    if (entries.size() >= 2)
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.position.y > b.position.y; });
    m_SortedPositions.clear();
    m_SortedOrders.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        // Steps of 5 leave room for an object's own layers. A figure given 10 uses 11 for its mesh
        // and 12 for its effect, below the next object's 15.
        const int order = static_cast<int>(i) * 5;
        if (entries[i].slot) entries[i].slot->m_SortingOrder = order;
        if (entries[i].object) entries[i].object->SetMFObjectSortingOrder(order);
        m_SortedPositions.push_back(entries[i].position);
        m_SortedOrders.push_back(order);
    }
}

// In each case that opens a popup the gate closes before the attempt, and a popup that could not
// open reopens it. Support and enemy popups open for unreachable slots too and are told so by
// m_CanMoveTo, whereas heal and revive items then show only their description.
void MFMap::OnSlotClick(std::shared_ptr<MFSlotData> slotData) {
    engine::Debug::Log("Onclick");
    if (m_BlockClick || !slotData) return;
    engine::Debug::Log("-- click on slot " + std::to_string(slotData->m_RowIndex) + "-" +
                       std::to_string(slotData->m_SlotIndex));
    // Copied out so that the confirm callbacks carry two numbers and do not hold on to the slot's
    // data.
    const int row = slotData->m_RowIndex;
    const int slot = slotData->m_SlotIndex;
    switch (slotData->m_SlotObjectType) {
        case MFSlotObjectType::ITEM_CALL_SUPPORT:
            SetBlockClick(true);
            UnblockOnClose(this, PopupMFChooseSupport::ShowUp(slotData, slotData->m_CanMoveTo));
            break;
        case MFSlotObjectType::ITEM_HEAL:
            if (!slotData->m_CanMoveTo) {
                ShowPopupItemDescription(VuzivadidaScene::DESC_ITEM_HEALING);
                break;
            }
            SetBlockClick(true);
            if (!PopupMessage::ShowUp(
                    VuzivadidaScene::DESC_ITEM_HEALING,
                    I2LanguagesHelper::GetTranslation("MISC_2_LBL_COME_TO"),
                    [row, slot] {
                        if (DataSender* sender = Sender()) sender->MFHealing(row, slot);
                    },
                    I2LanguagesHelper::GetTranslation("LBL_CLOSE"),
                    [ref = engine::Ref<MFMap>(this)] {
                        if (ref) ref->SetBlockClick(false);
                    }))
                SetBlockClick(false);
            break;
        case MFSlotObjectType::ITEM_REVINE:
            if (!slotData->m_CanMoveTo) {
                ShowPopupItemDescription(VuzivadidaScene::DESC_ITEM_REVINE);
                break;
            }
            SetBlockClick(true);
            if (!PopupMessage::ShowUp(
                    VuzivadidaScene::DESC_ITEM_REVINE,
                    I2LanguagesHelper::GetTranslation("MISC_2_LBL_COME_TO"),
                    [ref = engine::Ref<MFMap>(this), row, slot] {
                        if (ref) ref->SetBlockClick(false);
                        if (DataSender* sender = Sender()) sender->MFRevineRandom(row, slot);
                    },
                    I2LanguagesHelper::GetTranslation("LBL_CLOSE"),
                    [ref = engine::Ref<MFMap>(this)] {
                        if (ref) ref->SetBlockClick(false);
                    }))
                SetBlockClick(false);
            break;
        case MFSlotObjectType::ENEMY_BOSS:
        case MFSlotObjectType::ENEMY_MINION_1:
        case MFSlotObjectType::ENEMY_MINION_2:
        case MFSlotObjectType::ENEMY_MINI_BOSS:
            SetBlockClick(true);
            UnblockOnClose(this, PopupMFStage::ShowUp(slotData, slotData->m_CanMoveTo));
            break;
        default:
            break;
    }
}

// Acts only once the last row is reached and no advance is under way. Where the floor allows a
// choice of difficulty the popup takes over, and no request is sent from here.
void MFMap::OnPortalClick() {
    if (m_BlockClick) return;
    engine::Debug::Log("------- Click on portal");
    if (_onGoingAdvanceToNextFloor || !_currentMapData || !_currentMapData->HasReachLastRow()) return;
    if (_currentMapData->m_AllowSelectDifficulty) {
        PopupMFChooseDifficulty::ShowUp();
        return;
    }
    if (DataSender* sender = Sender()) sender->MFAdvanceFloor(0);
}

void MFMap::ShowPopupItemDescription(const std::string& msg) {
    SetBlockClick(true);
    if (!PopupMessage::ShowUp(msg, "OK", [ref = engine::Ref<MFMap>(this)] {
            // After OK the gate takes two delays to open: this timer, then the one inside
            // SetBlockClick.
            if (ref) ref->After(kUnblockDelay, [raw = ref.get()] { raw->SetBlockClick(false); });
        }))
        SetBlockClick(false);
}

// Touching the screen halts a slide where it is, so a drag starts from a camera at rest.
void MFMap::OnPointerDown(engine::Vec2) { _cameraSliding = false; }

void MFMap::OnBeginDrag(engine::Vec2 point) {
    // Both starting points are kept because OnDrag measures from them, not from the previous
    // event. Travel beyond a limit therefore adds no drift, and returning the finger returns the
    // camera.
    _posCanvasBeginDrag = point;
    _posObjectMasterBeginDrag = m_CameraPoint;
}

void MFMap::OnDrag(engine::Vec2 point) {
    // The canvas width is the divisor below.
    if (_sizeCanvas.x <= 0) return;
    // The camera moves against the finger, so the floor follows it. With a view 20 units wide and
    // a canvas of 1000, a drag of 100 to the right moves the camera 2 units left.
    SetCamMasterObjectPosition(_posObjectMasterBeginDrag.x -
                               _sizeViewPortInWorld.x * (point.x - _posCanvasBeginDrag.x) / _sizeCanvas.x);
}

void MFMap::Update() {
    const float dt = engine::Time::deltaTime();
    if (m_HeroPlayer) m_HeroPlayer->Step(dt);
    if (_cameraSliding) {
        _slideTime += dt;
        // Capped at 1, so a long frame ends the slide on its target instead of past it. The target
        // was fixed when the slide began and does not follow a walking figure.
        const float t = std::min(_slideTime / kSlideSeconds, 1.0f);
        ClampAndPlaceCamera(_slideFrom +
                            (_slideTo - _slideFrom) * engine::Evaluate(engine::Ease::OutCirc, t));
        if (t >= 1.0f) _cameraSliding = false;
    }
}
