/*
 * Shows one hero-mastering quest and requests its reward. SetQuestData stores the quest, writes
 * its texts and progress, lays out the rewards and chooses between collect button and check mark.
 * OnCollectClick takes the hero key and quest id from that stored quest, so the row must be filled
 * before a click can do anything.
 */
#include "home/CellHeroMasteringQuest.h"

#include <string>

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "home/HeroMasteringQuestData.h"
#include "home/HomeWidgets.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"

// The quest is shared and stays alive as long as the row holds it. Passing null drops it and
// returns early, with the widgets left unchanged.
void CellHeroMasteringQuest::SetQuestData(std::shared_ptr<const HeroMasteringQuestData> questData) {
    m_QuestData = std::move(questData);
    if (!m_QuestData) return;
    // The reference points into the object m_QuestData holds, so it is valid only while that
    // member is not reassigned.
    const HeroMasteringQuestData& q = *m_QuestData;
    if (m_TextTitle) m_TextTitle->SetText(q.m_QuestTitle);
    if (m_TextPoint) m_TextPoint->SetText(std::to_string(q.m_Point));
    if (m_SliderProgress)
        m_SliderProgress->SetValue(HomeWidgets::ProgressOf(q.m_ProgressValue, q.m_ProgressMax));
    if (m_TextProgress)
        m_TextProgress->SetText(std::to_string(q.m_ProgressValue) + "/" + std::to_string(q.m_ProgressMax));
    HomeWidgets::LayOutRewardItems(q.m_BonusRewards.get(), m_LstGoGameItem, m_TfRewards.get(), 1.f);
    // Status 1 shows the button, 0 shows neither widget, and any other value, such as 2, shows the
    // check mark.
    if (m_ButtonCollect) m_ButtonCollect->SetActive(q.m_QuestStt == 1);
    if (m_GoCheck) m_GoCheck->SetActive(q.m_QuestStt != 0 && q.m_QuestStt != 1);
}

void CellHeroMasteringQuest::OnCollectClick() {
    if (!m_QuestData) return;
    engine::Debug::Log("------ collect quest reward : " + std::to_string(m_QuestData->m_HeroKey) + " , " +
                       std::to_string(m_QuestData->m_QuestId));
    // Both the hero key and the quest id go into the request. The row does not mark itself
    // collected; that takes another SetQuestData with a new status.
    if (auto sender = GameContext::GetIntance().dataSender)
        sender->MasteringHeroCollectReward(m_QuestData->m_HeroKey, m_QuestData->m_QuestId);
}

void CellHeroMasteringQuest::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 110}).Add<engine::Image>();
        b.Add<CellHeroMasteringQuest>();
        TextChild(b, "TextTitle", {-180, 30}, {320, 36});
        TextChild(b, "TextPoint", {-300, -20}, {80, 30});
        HomeWidgets::SliderChild(b, "SliderProgress", {-130, -20}, {220, 24});
        TextChild(b, "TextProgress", {-130, -20}, {220, 24}, 20);
        // An empty container at first; SetQuestData passes it to the reward layout.
        b.Child("Rewards", [](engine::TreeBuilder& r) {
            r.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {90, 0}, {220, 90});
        });
        ButtonChild(b, "ButtonCollect", {290, 0}, {110, 60}, "Text");
        // Shares its place with the collect button, and the status tests in SetQuestData keep the
        // two from showing at once.
        ImageChild(b, "Check", {290, 0}, {60, 60});
        b.Ref(&CellHeroMasteringQuest::m_TextTitle, "TextTitle")
            .Ref(&CellHeroMasteringQuest::m_TextPoint, "TextPoint")
            .Ref(&CellHeroMasteringQuest::m_TextProgress, "TextProgress")
            .Ref(&CellHeroMasteringQuest::m_SliderProgress, "SliderProgress")
            .Ref(&CellHeroMasteringQuest::m_TfRewards, "Rewards")
            .Ref(&CellHeroMasteringQuest::m_ButtonCollect, "ButtonCollect")
            .Ref(&CellHeroMasteringQuest::m_GoCheck, "Check");
        FrameTemplates::BindClick(b, "ButtonCollect", &CellHeroMasteringQuest::OnCollectClick);
    });
}
