#pragma once
// One day of the roll-call list: its name, its free reward and its extra reward with their received
// covers, and the lock over the extra reward while the event's pack is not bought.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class GameItem;
class RollCallItem;

class CellRollCall : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/SpecialEvent2/CellRollCall";
    static constexpr float kRewardScale = 0.8f;

    void SetCellData(const RollCallItem& day);
    void Bonus2LockedCoverClick();

    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::SceneObject> m_TfRewardContainer2;
    engine::Ref<engine::SceneObject> m_TfBonusContainer1;
    engine::Ref<engine::SceneObject> m_TfBonusContainer2;
    engine::Ref<engine::SceneObject> m_GoCoverReceived1;
    engine::Ref<engine::SceneObject> m_GoCoverReceived2;
    engine::Ref<engine::SceneObject> m_GoLockBonus2;
    engine::Ref<engine::SceneObject> m_GoTagLockBonus2;
    std::vector<engine::Ref<GameItem>> m_LstGoGameItemBonus1;
    std::vector<engine::Ref<GameItem>> m_LstGoGameItemBonus2;
};
