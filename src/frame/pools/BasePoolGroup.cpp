/*
 * Supplies the machinery that concrete layouts share: the item copy, the cell pool, the window
 * test and the scroll steps. A layout calls takeItems, fills the two cell tables in calcSizeDelta
 * and then runs updateData, which goes through updateWindow, getPooledObject and addCell to the
 * screen's data callback. Scroll view movement and the scroll steps enter the same path at
 * updateData. The tables have to match the items before that, since the window is computed from
 * them alone.
 */
#include "frame/pools/BasePoolGroup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"

using engine::Vec2;

namespace {

// A cell whose object has been destroyed elsewhere counts as neither in use nor free, so its pool
// entry is passed over.
bool InUse(const PoolObject& po) { return !po.isAvailable && po.gameObj; }

}  // namespace

// ---- set-up and layout

void BasePoolGroup::setAdapter(const std::vector<PoolItem>& items, bool) { takeItems(items); }

// The references are checked before anything changes, so on failure the old items stay. The items
// argument has to be a vector other than adapter, which is emptied before the copy.
bool BasePoolGroup::takeItems(const std::vector<PoolItem>& items) {
    if (!checkError()) return false;
    stop();
    adapter.clear();
    adapter.insert(adapter.end(), items.begin(), items.end());
    return true;
}

// Layouts call this first and then append one entry per item to both tables. The tables must keep
// equal lengths: the range checks look at listCellPos only, yet listCellSize is read with the same
// index.
void BasePoolGroup::calcSizeDelta() {
    listCellPos.clear();
    listCellSize.clear();
}

// The base has no layout and so no window to refresh; a layout overrides this with updateWindow
// and the axes it tests.
void BasePoolGroup::updateData() {}

void BasePoolGroup::checkCancelDragIfFits() {}

void BasePoolGroup::onValueChanged() {
    engine::ScrollView* sr = m_ScrollRect.get();
    if (!sr) return;
    // Dropping the earlier listener keeps a repeated call from running updateData twice per
    // movement. An id of 0 stands for no listener.
    if (m_ValueChangedListener) sr->onValueChanged.RemoveListener(m_ValueChangedListener);
    // The listener holds a Ref and tests it before use, so a movement reported after the list is
    // gone does nothing.
    engine::Ref<BasePoolGroup> self(this);
    m_ValueChangedListener = sr->onValueChanged.AddListener([self](Vec2) {
        if (self) self->updateData();
    });
    if (onValueChangedCallback) onValueChangedCallback();
}

void BasePoolGroup::Awake() {
    engine::ScrollView* sr = m_ScrollRect.get();
    if (!sr) return;
    onValueChanged();
    horizontal = sr->horizontal();
    vertical = sr->vertical();
    if (engine::Transform* content = contentRect()) {
        // The cell positions and window tests are reckoned from the top-left corner, so the
        // content needs this anchor and pivot before any layout is applied.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
    }
}

void BasePoolGroup::OnDestroy() {
    if (engine::ScrollView* sr = m_ScrollRect.get(); sr && m_ValueChangedListener)
        sr->onValueChanged.RemoveListener(m_ValueChangedListener);
    m_ValueChangedListener = 0;
}

// ---- queries

std::shared_ptr<const engine::Template> BasePoolGroup::getCellPrefab(int index) const {
    if (index < 0 || index >= static_cast<int>(m_CellPrefabs.size())) return nullptr;
    return m_CellPrefabs[index];
}

std::shared_ptr<const engine::Template> BasePoolGroup::getElementPrefab(int index) const {
    return cellPrefabCallback ? cellPrefabCallback(index) : getCellPrefab(0);
}

PoolItem BasePoolGroup::getCellData(int index) const {
    return validIndex(index) ? adapter[index] : PoolItem{};
}

void BasePoolGroup::setCellData(engine::SceneObject* go, const PoolItem& data) {
    if (!cellDataCallback) return;
    // A failing screen callback leaves that cell unfilled; the list goes on.
    engine::Guarded("recycling list cell data", [&] { cellDataCallback(go, data); });
}

int BasePoolGroup::getIndex(const PoolItem& item) const {
    if (!item) return -1;
    for (int i = 0; i < itemCount(); ++i)
        if (adapter[i] == item) return i;
    return -1;
}

bool BasePoolGroup::isCellVisible(int index) const {
    return std::any_of(listPool.begin(), listPool.end(),
                       [index](const PoolObject& po) { return InUse(po) && po.index == index; });
}

// The template is asked for again on each call, so an index whose template callback now names
// another template is not found, even while its old cell is still shown.
engine::SceneObject* BasePoolGroup::getGameObject(int index) const {
    auto tpl = getElementPrefab(index);
    if (!tpl) return nullptr;
    for (const PoolObject& po : listPool)
        if (InUse(po) && po.index == index && po.prefabName == tpl->name()) return po.gameObj.get();
    return nullptr;
}

std::vector<engine::SceneObject*> BasePoolGroup::getListGoCellActive() const {
    std::vector<engine::SceneObject*> cells;
    for (const PoolObject& po : listPool)
        if (InUse(po)) cells.push_back(po.gameObj.get());
    return cells;
}

void BasePoolGroup::reloadDataToVisibleCell() {
    // The loop goes by index and leaves po alone after the callback, which may make listPool grow
    // and move its entries. An index beyond a shortened adapter is skipped.
    for (size_t k = 0; k < listPool.size(); ++k) {
        const PoolObject& po = listPool[k];
        if (InUse(po) && validIndex(po.index)) setCellData(po.gameObj.get(), adapter[po.index]);
    }
}

engine::ScrollView* BasePoolGroup::getScrollRect() const { return m_ScrollRect.get(); }

// With the content at x -100, a cell at 120 of width 50 has its left edge at 20 and its right edge
// at 70, so it fits a viewport 200 wide.
bool BasePoolGroup::isFitInMaskWidth(int index) const {
    if (!validIndex(index) || index >= static_cast<int>(listCellPos.size())) return false;
    float left = contentPosition().x + listCellPos[index].x;
    return left >= 0 && left + listCellSize[index].x <= viewSize().x;
}

// With the content at y 150, a cell at -200 of height 40 spans -50 to -90, which fits a viewport
// 300 high, reaching from 0 down to -300.
bool BasePoolGroup::isFitInMaskHeight(int index) const {
    if (!validIndex(index) || index >= static_cast<int>(listCellPos.size())) return false;
    float top = contentPosition().y + listCellPos[index].y;
    return top <= 0 && top - listCellSize[index].y >= -viewSize().y;
}

void BasePoolGroup::resetPool() {
    for (size_t k = 0; k < listPool.size(); ++k) listPool[k].recycleObject();
}

void BasePoolGroup::stop() {
    if (engine::ScrollView* sr = m_ScrollRect.get()) sr->SetVelocity({0, 0});
}

bool BasePoolGroup::checkError() const {
    const char* missing = nullptr;
    // The scroll view is tested first because the two later tests read through it.
    if (!m_ScrollRect)
        missing = "ScrollRect field of Pool Group is null or empty!";
    else if (!m_ScrollRect->content)
        missing = "Content field of ScrollRect is null or empty!";
    else if (!m_ScrollRect->viewport)
        missing = "Viewport field of ScrollRect is null or empty!";
    if (missing) engine::Debug::LogError(missing);
    return missing == nullptr;
}

// ---- geometry

engine::Transform* BasePoolGroup::contentRect() const {
    engine::ScrollView* sr = m_ScrollRect.get();
    return sr ? sr->content.get() : nullptr;
}

engine::Transform* BasePoolGroup::viewportRect() const {
    engine::ScrollView* sr = m_ScrollRect.get();
    return sr ? sr->viewport.get() : nullptr;
}

Vec2 BasePoolGroup::viewSize() const {
    engine::Transform* view = viewportRect();
    return view ? view->rect().size() : Vec2{};
}

Vec2 BasePoolGroup::contentSize() const {
    engine::Transform* content = contentRect();
    return content ? content->rect().size() : Vec2{};
}

Vec2 BasePoolGroup::contentPosition() const {
    engine::Transform* content = contentRect();
    return content ? content->anchoredPosition() : Vec2{};
}

void BasePoolGroup::setContentPosition(Vec2 position) {
    if (engine::Transform* content = contentRect()) content->SetAnchoredPosition(position);
}

void BasePoolGroup::setContentSize(Vec2 size) {
    if (engine::Transform* content = contentRect()) content->SetSizeDelta(size);
}

// Has no range check of its own: updateWindow rejects indices without a table entry before calling
// it. A cell at 120 of width 100 is still inside at content x -220, where its right edge is 0, and
// outside at -221.
bool BasePoolGroup::isOutsideWidth(int index) const {
    float left = contentPosition().x + listCellPos[index].x;
    return left + listCellSize[index].x < 0 || left > viewSize().x;
}

bool BasePoolGroup::isOutsideHeight(int index) const {
    float top = contentPosition().y + listCellPos[index].y;
    return top - listCellSize[index].y > 0 || top < -viewSize().y;
}

// ---- recycling

void BasePoolGroup::updateWindow(bool testWidth, bool testHeight) {
    // The smaller count guards the time between takeItems and calcSizeDelta, when items and
    // positions can differ in number.
    int cells = std::min(itemCount(), static_cast<int>(listCellPos.size()));
    auto outside = [&](int index) {
        return index < 0 || index >= cells || (testWidth && isOutsideWidth(index)) ||
               (testHeight && isOutsideHeight(index));
    };
    // By index: a data callback may make the pool grow.
    for (size_t k = 0; k < listPool.size(); ++k)
        if (InUse(listPool[k]) && outside(listPool[k].index)) listPool[k].recycleObject();
    for (int index = 0; index < cells; ++index)
        if (!outside(index) && !isCellVisible(index)) getPooledObject(index);
}

void BasePoolGroup::getPooledObject(int index) {
    auto tpl = getElementPrefab(index);
    if (!tpl) {
        engine::Debug::LogWarning("The prefab you get with index " + std::to_string(index) +
                                  " in adapter should not be NULL.");
        return;
    }
    for (size_t k = 0; k < listPool.size(); ++k) {
        PoolObject& po = listPool[k];
        // Reuse goes by template name, so templates of the same name share their cells.
        if (!po.isAvailable || !po.gameObj || po.prefabName != tpl->name()) continue;
        // The entry is marked as taken before addCell runs the data callback, so a nested request
        // cannot take the same object. After the callback po is not used again, because the pool
        // may have grown.
        po.index = index;
        po.isAvailable = false;
        addCell(po.gameObj.get(), index);
        return;
    }
    engine::Transform* content = contentRect();
    if (!content) return;
    engine::SceneObject* go = engine::Instantiate(tpl, content->sceneObject());
    if (!go) return;
    engine::Transform* t = go->transform();
    t->SetLocalScale({1, 1, 1});
    engine::Vec3 p = t->localPosition();
    t->SetLocalPosition({p.x, p.y, 0});
    addCell(go, index);
    listPool.emplace_back(index, tpl->name(), false, go);
}

void BasePoolGroup::addCell(engine::SceneObject* go, int index) {
    go->SetName("item_" + std::to_string(index));
    go->SetActive(true);
    engine::Transform* rt = go->transform();
    if (!rt->IsRect()) rt->MakeRect();
    // The cell gets the same top-left anchor and pivot as the content, which lets its listCellPos
    // entry serve directly as its anchored position.
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    rt->SetPivot({0, 1});
    if (index < static_cast<int>(listCellSize.size())) {
        rt->SetSizeDelta(listCellSize[index]);
        rt->SetAnchoredPosition(listCellPos[index]);
    }
    if (validIndex(index)) setCellData(go, adapter[index]);
}

// ---- scrolling

void BasePoolGroup::scrollToFirst(float d) {
    pointFrom = contentPosition();
    pointTo = {0, 0};
    startScroll(d, true, true);
}

void BasePoolGroup::scrollToLast(float) {}

// With content 1000 wide and a viewport of 300, at most 700 can be scrolled: a cell at x 200 gives
// -200, one at 800 gives -700. The fallback to pointTo.x is the current position only if the
// caller has set pointTo to it beforehand.
float BasePoolGroup::scrollTargetX(int index) const {
    if (!validIndex(index) || index >= static_cast<int>(listCellPos.size())) return pointTo.x;
    float hidden = contentSize().x - viewSize().x;
    float maxX = hidden > 0 ? hidden : 0;
    float x = listCellPos[index].x;
    return -(std::fabs(x) > maxX ? maxX : x);
}

// The sign is the reverse of the x case: with 700 hidden, a cell at y -200 gives 200 and one at
// -800 gives 700.
float BasePoolGroup::scrollTargetY(int index) const {
    if (!validIndex(index) || index >= static_cast<int>(listCellPos.size())) return pointTo.y;
    float hidden = contentSize().y - viewSize().y;
    float maxY = hidden > 0 ? hidden : 0;
    float y = listCellPos[index].y;
    return std::fabs(y) > maxY ? maxY : -y;
}

void BasePoolGroup::startScroll(float d, bool compareX, bool compareY) {
    bool moves = (compareX && pointTo.x != pointFrom.x) || (compareY && pointTo.y != pointFrom.y);
    // Without movement neither updateData nor the finish callback runs.
    if (!moves) return;
    if (d > 0) {
        // A scroll already running keeps its elapsed time.
        duration = d;
        return;
    }
    // A jump also ends a running animated scroll, which would otherwise pull the content back.
    duration = 0;
    time = 0;
    setContentPosition(pointTo);
    updateData();
    if (onScrollFinishedCallback) onScrollFinishedCallback();
}

void BasePoolGroup::scrolling() {
    // This also keeps the division below from meeting a zero duration.
    if (duration <= 0) return;
    float t = std::clamp(time / duration, 0.f, 1.f);
    setContentPosition(pointFrom + (pointTo - pointFrom) * t);
    updateData();
    // Time advances after the content is placed, so a fresh scroll's first step shows the start
    // point. With duration 0.5 and steps of 0.25, the first step shows t = 0 and the second t =
    // 0.5, then reaches the end and snaps to pointTo.
    time += engine::Time::deltaTime();
    if (time < duration) return;
    setContentPosition(pointTo);
    updateData();
    // The state is cleared before the finish callback, so a scroll started inside that callback is
    // not wiped out.
    duration = 0;
    time = 0;
    stop();
    if (onScrollFinishedCallback) onScrollFinishedCallback();
}
