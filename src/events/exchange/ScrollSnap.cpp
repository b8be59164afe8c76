/*
 * Turns a scroll view's children into a row of pages and moves the content so that it rests on one
 * of them. InitSnap must run first, and again whenever the children change, as it counts them and
 * computes the resting positions the other methods index. Buttons and drag ends both go through
 * LerpToPage, which only picks a target; Update then moves the content there frame by frame.
 */
#include "events/exchange/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {

void Bind(engine::SceneObject* go, ScrollSnap* snap, void (ScrollSnap::*step)()) {
    auto* button = go ? go->Get<engine::Button>() : nullptr;
    if (!button) return;
    engine::Ref<ScrollSnap> self(snap);
    // The listener can outlive the widget, so it tests its Ref before calling the step.
    button->onClick.AddListener([self, step] {
        if (self) (self.get()->*step)();
    });
}

}  // namespace

void ScrollSnap::InitSnap() {
    _scrollRectComponent = engine::Ref<engine::ScrollView>(sceneObject()->Get<engine::ScrollView>());
    engine::ScrollView* scroll = _scrollRectComponent.get();
    _container = scroll ? scroll->content : engine::Ref<engine::Transform>();
    _pageCount = _container ? _container->sceneObject()->childCount() : 0;
    _currentPage = 0;
    startingPage = 0;
    const bool h = scroll && scroll->horizontal(), v = scroll && scroll->vertical();
    // Only a scroll view that is purely vertical counts as vertical; both axes, neither, or no
    // scroll view at all give horizontal.
    _horizontal = h || !v;
    ShowButtons();
    // SetPage reads _pagePositions, so the positions must be computed before it.
    SetPagePositions();
    SetPage(startingPage);
    // InitSnap runs again on reloads. Without the comparison a button would gain another listener
    // each time, and one click would then turn several pages.
    if (nextButton && nextButton != _boundNext) {
        Bind(nextButton.get(), this, &ScrollSnap::NextScreen);
        _boundNext = nextButton;
    }
    if (prevButton && prevButton != _boundPrev) {
        Bind(prevButton.get(), this, &ScrollSnap::PreviousScreen);
        _boundPrev = prevButton;
    }
    _initialized = true;
}

void ScrollSnap::ShowButtons() {
    // The last reachable page leaves SlidesInView pages showing: with 5 pages and 1 in view, next
    // disappears on page 4.
    if (nextButton) nextButton->SetActive(_currentPage != _pageCount - SlidesInView);
    if (prevButton) prevButton->SetActive(_currentPage != 0);
}

void ScrollSnap::SetPagePositions() {
    // A swipe must stay shorter than one page to count as fast; see OnEndDrag.
    _fastSwipeThresholdMaxLimit = static_cast<int>(_horizontal ? Element_Width : Element_Height);
    _pagePositions.clear();
    if (!_container) return;
    // Half a page with its margin. For width 200 and margin 10 it is 110, so pages sit at x 330,
    // 550, 770, a step of 220.
    const float half = Element_Width / 2 + Element_Margin;
    float x0 = 0;
    for (int i = 0; i < _pageCount; ++i) {
        engine::SceneObject* child = _container->sceneObject()->GetChild(i);
        engine::Transform* page = child ? child->transform() : nullptr;
        const float x = static_cast<float>(2 * i + 3) * half;
        if (i == 0) x0 = x;
        if (page) {
            page->SetSizeDelta({Element_Width, Element_Height});
            page->SetLocalPosition({x, 0, 10});
            page->SetLocalScale({Element_Scale, Element_Scale, 0});
        }
    }
    // One entry per page, even for a missing child, so page numbers index this list directly. In
    // the example above the content rests at 0, -220, -440.
    for (int i = 0; i < _pageCount; ++i) _pagePositions.push_back({-static_cast<float>(i) * (x0 - half), 0});
    // The two extra page widths leave an empty page's room at either end.
    _container->SetSizeDelta({(Element_Width + 2 * Element_Margin) * static_cast<float>(_pageCount + 2),
                              Element_Height});
}

void ScrollSnap::SetPage(int index) {
    if (_pageCount <= 0 || !_container) return;
    index = std::clamp(index, 0, _pageCount - 1);
    _container->SetAnchoredPosition(_pagePositions[static_cast<size_t>(index)]);
    _currentPage = index;
}

void ScrollSnap::LerpToPage(int index) {
    if (_pageCount <= 0) return;
    // The outer max covers fewer pages than SlidesInView, where the upper bound is negative and
    // page 0 is wanted.
    index = std::max(0, std::min(index, _pageCount - SlidesInView));
    _lerpTo = _pagePositions[static_cast<size_t>(index)];
    _lerp = true;
    // Set before the movement ends, so quick clicks add up: two clicks on next from page 1 lead to
    // page 3.
    _currentPage = index;
    ShowButtons();
}

void ScrollSnap::NextScreen() { LerpToPage(_currentPage + 1); }
void ScrollSnap::PreviousScreen() { LerpToPage(_currentPage - 1); }

engine::Vec2 ScrollSnap::ContentPosition() const {
    return _container ? _container->anchoredPosition() : engine::Vec2{};
}

int ScrollSnap::GetNearestPage() const {
    if (_pagePositions.empty()) return _currentPage;
    const engine::Vec2 at = ContentPosition();
    int nearest = _currentPage;
    float best = INFINITY;
    for (size_t i = 0; i < _pagePositions.size(); ++i) {
        const float dx = _pagePositions[i].x - at.x, dy = _pagePositions[i].y - at.y;
        const float d = dx * dx + dy * dy;
        // Squared distances suffice for comparing, and the strict test gives a tie to the lower
        // page.
        if (d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void ScrollSnap::Update() {
    if (!_initialized || !_lerp || !_container) return;
    // The fraction applies to the gap still left, not to the original distance: halfway through
    // the duration, half of the remaining gap is covered in that frame. A duration of 0 jumps at
    // once.
    const float k = time_Duration > 0 ? std::clamp(time / time_Duration, 0.f, 1.f) : 1.f;
    const engine::Vec2 from = _container->anchoredPosition();
    _container->SetAnchoredPosition({from.x + (_lerpTo.x - from.x) * k, from.y + (_lerpTo.y - from.y) * k});
    time += engine::Time::deltaTime();
    if (time >= time_Duration) {
        // Lands exactly on the target and stops the scroll view's own velocity, which would
        // otherwise carry the content off the page.
        _container->SetAnchoredPosition(_lerpTo);
        if (_scrollRectComponent) _scrollRectComponent->SetVelocity({0, 0});
        _lerp = false;
        time = 0;
    }
}

void ScrollSnap::OnBeginDrag(const engine::PointerEvent&) { _dragging = false; }

void ScrollSnap::OnDrag(const engine::PointerEvent&) {
    // Only the first move of a drag records start time and position; later moves must not
    // overwrite them.
    if (_dragging) return;
    _dragging = true;
    _timeStamp = engine::Time::unscaledTime();
    if (_initialized) _startPosition = ContentPosition();
}

void ScrollSnap::OnEndDrag(const engine::PointerEvent&) {
    engine::Debug::Log("Drag");
    if (_initialized) {
        const engine::Vec2 now = ContentPosition();
        // Positive means forward: content dragged left from 0 to -150 gives 150. Within 0.3
        // seconds, and with pages wider than 150, that turns to the next page; a slower, shorter
        // or page-long drag settles on the nearest page.
        const float d = _horizontal ? _startPosition.x - now.x : now.y - _startPosition.y;
        const float took = engine::Time::unscaledTime() - _timeStamp;
        const float size = std::fabs(d);
        if (took < fastSwipeThresholdTime && size > static_cast<float>(fastSwipeThresholdDistance) &&
            size < static_cast<float>(_fastSwipeThresholdMaxLimit)) {
            LerpToPage(d > 0 ? _currentPage + 1 : _currentPage - 1);
        } else {
            LerpToPage(GetNearestPage());
        }
    }
    _dragging = false;
}
