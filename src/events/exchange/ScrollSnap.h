#pragma once
// Pages of a scroll view's content that snap one at a time: InitSnap lays the content's children out
// as pages of Element_Width × Element_Height with Element_Margin on each side, a drag moves the
// content freely and its end moves to the next or previous page (a fast swipe) or to the nearest one.
// Lives on the scroll view's object, so it receives the same drags as the scroll view.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class SceneObject;
class ScrollView;
class Transform;
}  // namespace engine

class ScrollSnap : public engine::Behaviour,
                   public engine::DragBeginReceiver,
                   public engine::DragReceiver,
                   public engine::DragEndReceiver {
public:
    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    engine::Ref<engine::SceneObject> prevButton;
    engine::Ref<engine::SceneObject> nextButton;
    int SlidesInView = 1;
    float Element_Width = 0;
    float Element_Height = 0;
    float Element_Margin = 0;
    float Element_Scale = 1;
    float time_Duration = 0.3f;

    void InitSnap();
    void NextScreen();
    void PreviousScreen();
    void LerpToPage(int index);
    void SetPage(int index);
    int GetNearestPage() const;

    void Update() override;
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;

    int pageCount() const { return _pageCount; }
    int currentPage() const { return _currentPage; }
    bool moving() const { return _lerp; }
    bool IsInitialized() const { return _initialized; }
    const std::vector<engine::Vec2>& pagePositions() const { return _pagePositions; }

private:
    void SetPagePositions();
    void ShowButtons();
    engine::Vec2 ContentPosition() const;

    engine::Ref<engine::ScrollView> _scrollRectComponent;
    engine::Ref<engine::Transform> _container;
    bool _horizontal = true;
    int _pageCount = 0;
    int _currentPage = 0;
    bool _lerp = false;
    engine::Vec2 _lerpTo;
    std::vector<engine::Vec2> _pagePositions;
    bool _dragging = false;
    float _timeStamp = 0;
    engine::Vec2 _startPosition;
    int _fastSwipeThresholdMaxLimit = 0;
    bool _initialized = false;
    float time = 0;
    // The page buttons are bound once per widget.
    engine::Ref<engine::SceneObject> _boundPrev;
    engine::Ref<engine::SceneObject> _boundNext;
};
