#pragma once
// A recycling list beside a scroll view: it lays out any number of items but keeps cell objects only
// for the cells inside the viewport, made from stored templates as they come into view, freed when
// they leave it and reused for the next cell of the same template. Cell objects are never destroyed
// by the list; the pool only grows.
//
// Coordinates are those of the content rectangle, whose anchors and pivot the list sets to its
// top-left corner: x grows to the right, y upward, so rows below the first have negative y. A cell's
// position is its top-left corner. The content's anchored position (cx, cy) is the offset of its
// top-left corner from the viewport's: scrolling right makes cx negative, scrolling down cy positive.
//
// Layouts derive from this base (GridPoolGroup, HorizontalPoolGroup, VerticalPoolGroup). Main thread
// only; the callbacks run synchronously inside setAdapter, updateData and the scroll steps.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/PoolObject.h"

namespace engine {
class ScrollView;
class SceneObject;
class Template;
class Transform;
}  // namespace engine

class BasePoolGroup : public engine::Behaviour {
public:
    using CellPrefabDelegate = std::function<std::shared_ptr<const engine::Template>(int index)>;
    using CellSizeDelegate = std::function<engine::Vec2(int index)>;
    using CellDataDelegate = std::function<void(engine::SceneObject* go, const PoolItem& data)>;
    using OnValueChangedDelegate = std::function<void()>;
    using OnScrollFinished = std::function<void()>;

    // Set by the screen's template.
    engine::Ref<engine::ScrollView> m_ScrollRect;
    // Cell templates; the first one serves when no template callback is set.
    std::vector<std::shared_ptr<const engine::Template>> m_CellPrefabs;
    engine::Vec2 m_CellSize;
    engine::Vec2 m_Spacing;
    // Switches the scroll view off while the content fits in the viewport.
    bool m_CancelDragIfFits = false;

    CellPrefabDelegate cellPrefabCallback;
    CellSizeDelegate cellSizeCallback;
    CellDataDelegate cellDataCallback;
    OnValueChangedDelegate onValueChangedCallback;
    OnScrollFinished onScrollFinishedCallback;

    // Every cell object ever made, in creation order.
    std::vector<PoolObject> listPool;
    // Size and position of cell i, one entry per item.
    std::vector<engine::Vec2> listCellSize;
    std::vector<engine::Vec2> listCellPos;
    // The list's own copy of the items.
    std::vector<PoolItem> adapter;
    // The scroll view's axis switches as they were when the list was created.
    bool horizontal = false;
    bool vertical = false;
    // The scroll in progress: start and target content positions; duration > 0 only while one runs.
    engine::Vec2 pointFrom;
    engine::Vec2 pointTo;
    float duration = 0;
    float time = 0;

    // ---- Set-up.
    void howToUseCellData(CellDataDelegate func) { cellDataCallback = std::move(func); }
    void howToUseCellPrefab(CellPrefabDelegate func) { cellPrefabCallback = std::move(func); }
    void onValueChanged(OnValueChangedDelegate func) { onValueChangedCallback = std::move(func); }
    void onScrollFinished(OnScrollFinished func) { onScrollFinishedCallback = std::move(func); }

    // Takes a copy of the items (empty: an empty list) and rebuilds the layout and the window; with
    // toFirst it then jumps to the first cell, else the content keeps its place.
    virtual void setAdapter(const std::vector<PoolItem>& items, bool toFirst);
    // Fills listCellPos and listCellSize, sizes the content and applies m_CancelDragIfFits.
    virtual void calcSizeDelta();
    // Frees the cell objects outside the window, then takes one for every cell inside it that has none.
    virtual void updateData();
    virtual void scrollToFirst(float duration);
    // Scrolls to the last cell; nothing on an empty list.
    virtual void scrollToLast(float duration);
    // One step of the animated scroll (each fixed time step).
    virtual void scrolling();
    virtual void checkCancelDragIfFits();
    // Follows the scroll view's position changes with updateData, then runs onValueChangedCallback once.
    virtual void onValueChanged();

    // ---- Queries and helpers.
    std::shared_ptr<const engine::Template> getCellPrefab(int index) const;
    // The template callback's answer for the item, else the first template.
    std::shared_ptr<const engine::Template> getElementPrefab(int index) const;
    engine::Vec2 getCellSize() const { return m_CellSize; }
    // The item at index; empty when out of range.
    PoolItem getCellData(int index) const;
    void setCellData(engine::SceneObject* go, const PoolItem& data);
    // First index whose item equals item; -1 for the empty item or when absent.
    int getIndex(const PoolItem& item) const;
    // A cell object in use shows index.
    bool isCellVisible(int index) const;
    // The cell object in use for index, made from the template getElementPrefab(index) names; null
    // when none or when that template is missing.
    engine::SceneObject* getGameObject(int index) const;
    // Scene objects of the cells in use, in creation order.
    std::vector<engine::SceneObject*> getListGoCellActive() const;
    // Runs the data callback again on every cell in use (after items changed in place).
    void reloadDataToVisibleCell();
    engine::ScrollView* getScrollRect() const;
    // The cell lies wholly inside the viewport along x (along y); false for an index out of range.
    bool isFitInMaskWidth(int index) const;
    bool isFitInMaskHeight(int index) const;
    // Frees every cell object.
    void resetPool();
    // Ends the scroll view's inertial movement.
    void stop();
    // Logs the first missing reference the list needs (scroll view, its content, its viewport);
    // false when one is missing.
    bool checkError() const;

    // Creation step: see onValueChanged; copies the axis switches; anchors the content at its top-left.
    void Awake() override;
    void Start() override {}
    void Update() override {}
    void FixedUpdate() override { scrolling(); }
    void OnDestroy() override;

protected:
    // The base's part of setAdapter: checks the references, stops the movement, copies the items;
    // false when a reference is missing (logged).
    bool takeItems(const std::vector<PoolItem>& items);

    engine::Transform* contentRect() const;
    engine::Transform* viewportRect() const;
    // Viewport size (W, H) and content size.
    engine::Vec2 viewSize() const;
    engine::Vec2 contentSize() const;
    engine::Vec2 contentPosition() const;
    void setContentPosition(engine::Vec2 position);
    void setContentSize(engine::Vec2 size);
    int itemCount() const { return static_cast<int>(adapter.size()); }
    bool validIndex(int index) const { return index >= 0 && index < itemCount(); }

    // Window tests: the cell lies wholly outside the viewport along that axis (touching is inside).
    bool isOutsideWidth(int index) const;
    bool isOutsideHeight(int index) const;
    // updateData with the window tests a layout uses.
    void updateWindow(bool testWidth, bool testHeight);
    // Takes a free cell object of the item's template, or makes one, and fills it.
    void getPooledObject(int index);
    // Names, places, sizes and fills a cell object for index.
    void addCell(engine::SceneObject* go, int index);

    // The target of a scroll to the cell along x or y, as far as the content allows; the current
    // position for an index out of range.
    float scrollTargetX(int index) const;
    float scrollTargetY(int index) const;
    // Jumps or starts the animated scroll to pointTo unless it equals pointFrom on the compared axes.
    void startScroll(float duration, bool compareX, bool compareY);

private:
    engine::Event<engine::Vec2>::Id m_ValueChangedListener = 0;
};
