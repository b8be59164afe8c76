#pragma once
// Base of draggable items. A press brings the item to the front, a release near the press point is a
// click (OnItemClick), and when a subclass enables dragging the item follows the pointer and reports
// where it was dropped (OnItemDrop). Positions are in canvas units relative to the canvas centre.
#include "engine/Behaviour.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Types.h"

class DragDropBehavior : public engine::Behaviour,
                         public engine::PointerDownReceiver,
                         public engine::PointerUpReceiver,
                         public engine::DragBeginReceiver,
                         public engine::DragEndReceiver,
                         public engine::DragReceiver {
public:
    // A release closer than this to the press is a click.
    static constexpr float kClickDistance = 20;

    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;
    void Start() override;
    void OnDrag(const engine::PointerEvent& e) override;
    virtual void OnItemClick() {}
    virtual void OnItemDrop(engine::Vec2 /*dropPosition*/) {}

    // In 0.2 s, linear.
    void MoveToPosition(engine::Vec2 pos);
    void SetPosition(engine::Vec2 pos);
    engine::Vec2 GetPosition() const;
    engine::Vec2 ConvertMousePointerToCanvasPosition(engine::Vec2 mousePointer) const;

    engine::Vec2 mSizeCanvas;
    engine::Ref<engine::Transform> mRectTransform;
    bool mEnableDragDrop = false;
    engine::Vec2 mPointDown;
    engine::Vec2 mPointBeginDrag;
    engine::Vec2 mPosContentBeginDrag;
    int m_IndexCurrentMap = 0;

private:
    bool CanDrag() const { return mEnableDragDrop && mRectTransform; }
};
