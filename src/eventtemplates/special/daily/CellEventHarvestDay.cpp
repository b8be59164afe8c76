/*
 * Shows a quest line with the rows earlier lines left behind. SetData adds step rows only when
 * there are too few, hides the surplus, fills the others and then shows the final reward. Awake
 * hides the row they are copied from.
 */
#include "eventtemplates/special/daily/CellEventHarvestDay.h"

#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "events/LibEvent.h"
#include "eventtemplates/special/daily/QuestItemController.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"

void CellEventHarvestDay::Awake() {
    if (m_GoQuestItem) m_GoQuestItem->SetActive(false);
}

void CellEventHarvestDay::SetData(const std::shared_ptr<const DataEvenHarvestDay>& line) {
    // Compared by pointer: a line changed in place is not drawn again.
    if (!line || line == dataItem) return;
    dataItem = line;
    const std::vector<accumulatedRewardList>& steps = line->m_ListItem;
    // Four steps give three rows. Zero is tested first because size() - 1 would wrap to a huge
    // count.
    const size_t rows = steps.empty() ? 0 : steps.size() - 1;

    engine::SceneObject* container = m_TfQuest ? m_TfQuest.get() : (m_GoQuestItem ? m_GoQuestItem->parent() : nullptr);
    while (m_ListQuest.size() < rows && m_GoQuestItem && container) {
        engine::SceneObject* go = engine::Instantiate(*m_GoQuestItem, container);
        auto* quest = go ? go->Get<QuestItemController>() : nullptr;
        // Without this exit the list would not grow and the loop would go on cloning.
        if (!quest) break;
        m_ListQuest.emplace_back(quest);
    }
    for (size_t i = 0; i < m_ListQuest.size(); ++i) {
        QuestItemController* quest = m_ListQuest[i].get();
        if (!quest) continue;
        const bool shown = i < rows;
        quest->sceneObject()->SetActive(shown);
        if (shown) {
            const accumulatedRewardList& step = steps[i];
            quest->SetData(step.m_ThresholdDesc, step.m_SumDesc, step.m_Sum, step.m_Threshold);
        }
    }

    // The last step is the line's final reward.
    std::vector<std::shared_ptr<BonusModel>> reward;
    bool done = false;
    if (!steps.empty()) {
        const accumulatedRewardList& last = steps.back();
        reward.push_back(LibEvent::ConverJsonArrayToBonusModel(last.m_Reward));
        done = last.m_Sum == last.m_Threshold;
    }
    LibEvent::ShowListGameItem(reward, m_GroupReWard.get(), m_ListReward, false);
    for (const auto& item : m_ListReward)
        if (item) item->SetActiveGroupDoneEvent(done);
}
