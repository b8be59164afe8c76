#pragma once
// One row of the harvest-day list: a quest line's steps but the last as step rows (made from the
// row's hidden step template as needed, never destroyed) and the last step's reward as the line's
// final reward, marked done once that step is reached.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "eventtemplates/special/daily/DataEvenHarvestDay.h"

namespace engine {
class SceneObject;
}  // namespace engine
class GameItem;
class QuestItemController;

class CellEventHarvestDay : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/SpecialEvent2/CellEventHarvestDay";

    void Awake() override;
    // Fills the row from the line; the line the row shows already changes nothing.
    void SetData(const std::shared_ptr<const DataEvenHarvestDay>& line);

    engine::Ref<engine::SceneObject> m_GroupReWard;
    engine::Ref<engine::SceneObject> m_GoQuestItem;
    engine::Ref<engine::SceneObject> m_TfQuest;
    std::vector<engine::Ref<QuestItemController>> m_ListQuest;
    std::vector<engine::Ref<GameItem>> m_ListReward;
    std::shared_ptr<const DataEvenHarvestDay> dataItem;
};
