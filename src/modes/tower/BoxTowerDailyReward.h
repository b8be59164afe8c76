#pragma once
// The second tower's daily reward: the floor's daily reward cells and a collect button (586), greyed
// and switched off once today's reward is collected.
#include <functional>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class SceneObject;
class TreeBuilder;
}  // namespace engine

class BoxTowerDailyReward : public MonoEventHandler {
public:
    static constexpr float kRewardScale = 0.7f;

    // The box's widgets on b, which lies at path from the template root ("" or ending in "/").
    static void Build(engine::TreeBuilder& b, const std::string& path);

    void Show();
    void Hide();
    void SetTower2Level(int levelId, bool collected);
    void ButtonCollectClick();
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<engine::SceneObject> m_GoContents;
    engine::Ref<engine::SceneObject> m_TfContents;
    engine::Ref<engine::SceneObject> m_TfRewards;
    engine::Ref<engine::SceneObject> m_GoButtonCollect;
    std::function<void()> m_CollectedRewardSuccessCb;

private:
    engine::Routine RebuildLayouts();
};
