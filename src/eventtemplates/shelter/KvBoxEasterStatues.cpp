/*
 * Turns a ring of statues over a list of points by means of one number, the offset: statue i
 * belongs on point (i + offset) % count, and the one on point 0 is the selected statue.
 * InitListStatue and UpdateListStatue fill the statues with records, while shifts and side taps
 * change the offset through Shift; all of them then report the selection through
 * m_StatueChangedCb. While a move is under way, a timer driven by Update keeps the drawing order
 * in step with the changing heights.
 */
#include "eventtemplates/shelter/KvBoxEasterStatues.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "eventtemplates/shelter/KvEasterStatue.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/timers/DelayFunctionCalling.h"

void KvBoxEasterStatues::Start() {
    engine::Ref<KvBoxEasterStatues> self(this);
    // The timer keeps ticking, but a tick sorts only while the move lock is set.
    _actionSortingTimer = std::make_unique<ActionRepeatTimer>(0.1f, [self] {
        if (self && self->_onMovingStatue) self->SortStatue();
    });
    // Sorting works on a copy, because the order of m_ListStatue decides which statue belongs on
    // which point.
    _listStatueSorting = m_ListStatue;
}

void KvBoxEasterStatues::Update() {
    if (_actionSortingTimer) _actionSortingTimer->UpdateTimer(engine::Time::deltaTime());
}

void KvBoxEasterStatues::InitListStatue(const std::vector<KvEasterStatueData>& list) {
    _posOffset = 0;
    if (list.size() != m_ListStatue.size()) return;
    engine::Ref<KvBoxEasterStatues> self(this);
    for (size_t i = 0; i < m_ListStatue.size(); ++i) {
        KvEasterStatue* statue = m_ListStatue[i].get();
        if (!statue) continue;
        statue->SetStatueData(list[i]);
        if (i < _listScale.size()) statue->SetScale(_listScale[i]);
        statue->m_ClickCb = [self](KvEasterStatue* clicked) {
            if (self) self->OnStatueClick(clicked);
        };
    }
    // Offset 0 puts statue 0 on point 0. Nothing is moved here, so the scene must already have it
    // standing there.
    _statueSelected = m_ListStatue.empty() ? engine::Ref<KvEasterStatue>() : m_ListStatue[0];
    if (_statueSelected && m_StatueChangedCb) m_StatueChangedCb(_statueSelected.get());
}

void KvBoxEasterStatues::UpdateListStatue(const std::vector<KvEasterStatueData>& list) {
    if (list.size() != m_ListStatue.size()) return;
    for (size_t i = 0; i < m_ListStatue.size(); ++i)
        if (m_ListStatue[i]) m_ListStatue[i]->SetStatueData(list[i]);
    if (_statueSelected && m_StatueChangedCb) m_StatueChangedCb(_statueSelected.get());
}

void KvBoxEasterStatues::Shift(int step) {
    const int count = static_cast<int>(m_ListStatue.size());
    if (_onMovingStatue || count == 0) return;
    // The added count brings a negative remainder back into range: with 3 statues at offset 0,
    // step -1 gives -1, then 2.
    _posOffset = ((_posOffset + step) % count + count) % count;
    ApplyOffset();
    if (_statueSelected && m_StatueChangedCb) m_StatueChangedCb(_statueSelected.get());
}

void KvBoxEasterStatues::ShiftRight() { Shift(1); }
void KvBoxEasterStatues::ShiftLeft() { Shift(-1); }

void KvBoxEasterStatues::ApplyOffset() {
    const int count = static_cast<int>(m_ListStatue.size());
    _onMovingStatue = true;
    for (int i = 0; i < count; ++i) {
        // With 3 statues and offset 1, statues 0, 1 and 2 go to points 1, 2 and 0, so statue 2
        // becomes the selected one.
        const int point = (i + _posOffset) % count;
        KvEasterStatue* statue = m_ListStatue[static_cast<size_t>(i)].get();
        if (!statue) continue;
        if (point == 0) _statueSelected = m_ListStatue[static_cast<size_t>(i)];
        const size_t p = static_cast<size_t>(point);
        // The carousel is made for as many points and scales as statues; a shorter table moves nothing.
        if (p < m_ListGoPoint.size() && m_ListGoPoint[p] && p < _listScale.size())
            statue->MoveStatue(m_ListGoPoint[p]->transform()->anchoredPosition(), _listScale[p]);
    }
    engine::Ref<KvBoxEasterStatues> self(this);
    DelayFunctionCalling(this, [self] {
        if (self) self->_onMovingStatue = false;
    }, kMoveLock).DoIt();
}

void KvBoxEasterStatues::OnStatueClick(KvEasterStatue* statue) {
    if (!statue) return;
    // The side is judged by where the statue stands now, not by its index; an x of exactly 50 or
    // -50 still counts as the front.
    const float x = statue->GetPosition().x;
    float delay = 0;
    if (x < -kSideX) {
        ShiftRight();
        delay = kClickDelay;
    } else if (x > kSideX) {
        ShiftLeft();
        delay = kClickDelay;
    }
    if (delay <= 0) {
        if (m_StatueClickedCb && _statueSelected) m_StatueClickedCb(_statueSelected.get());
        return;
    }
    engine::Ref<KvBoxEasterStatues> self(this);
    // The selection is read when the delay ends, not captured at the tap.
    DelayFunctionCalling(this, [self] {
        if (self && self->m_StatueClickedCb && self->_statueSelected)
            self->m_StatueClickedCb(self->_statueSelected.get());
    }, delay).DoIt();
}

void KvBoxEasterStatues::SortStatue() {
    // Statues that are gone must leave the list first, because the comparison below dereferences
    // both sides.
    std::erase_if(_listStatueSorting, [](const engine::Ref<KvEasterStatue>& s) { return !s; });
    // Higher statues first, so that lower ones are drawn over them.
    std::stable_sort(_listStatueSorting.begin(), _listStatueSorting.end(),
                     [](const engine::Ref<KvEasterStatue>& a, const engine::Ref<KvEasterStatue>& b) {
                         return a->GetPosition().y > b->GetPosition().y;
                     });
    // Each statue in turn takes the last place among its siblings, so the lowest one, handled
    // last, ends up there.
    for (const auto& statue : _listStatueSorting) {
        engine::SceneObject* go = statue->sceneObject();
        if (go->parent()) go->SetSiblingIndex(go->parent()->childCount() - 1);
    }
}
