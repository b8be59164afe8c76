#pragma once
// The carousel of the Easter pray panel: three statues on three points, point 0 in front. A shift
// turns every statue one point along in 0.4 s and ignores further shifts for 0.5 s; a tap on a side
// statue turns it to the front and reports the click 0.4 s later, a tap on the front one at once.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}  // namespace engine
class ActionRepeatTimer;
class KvEasterStatue;
class KvEasterStatueData;

class KvBoxEasterStatues : public engine::Behaviour {
public:
    static constexpr float kMoveLock = 0.5f;
    static constexpr float kClickDelay = 0.4f;
    static constexpr float kSideX = 50;

    void Start() override;
    void Update() override;

    void InitListStatue(const std::vector<KvEasterStatueData>& list);
    void UpdateListStatue(const std::vector<KvEasterStatueData>& list);
    void ShiftLeft();
    void ShiftRight();
    void OnStatueClick(KvEasterStatue* statue);
    void SortStatue();

    KvEasterStatue* Selected() const { return _statueSelected.get(); }
    int PosOffset() const { return _posOffset; }
    bool OnMoving() const { return _onMovingStatue; }

    std::vector<engine::Ref<engine::SceneObject>> m_ListGoPoint;
    std::vector<engine::Ref<KvEasterStatue>> m_ListStatue;
    std::function<void(KvEasterStatue*)> m_StatueChangedCb;
    std::function<void(KvEasterStatue*)> m_StatueClickedCb;
    std::vector<float> _listScale{1.1f, 0.7f, 0.7f};

private:
    void ApplyOffset();
    void Shift(int step);

    std::unique_ptr<ActionRepeatTimer> _actionSortingTimer;
    std::vector<engine::Ref<KvEasterStatue>> _listStatueSorting;
    engine::Ref<KvEasterStatue> _statueSelected;
    int _posOffset = 0;
    bool _onMovingStatue = false;
};
