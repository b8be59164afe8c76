#include "startup/CellDailyQuest.h"

#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/DialogTemplates.h"
#include "frame/FrameTemplates.h"
#include "frame/I2LanguagesHelper.h"
#include "requests/DataSender.h"
#include "state/GameContext.h"

namespace {

void Show(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void CellDailyQuest::SetData(const DailyQuestInfo& questInfo) {
    m_QuestInfo = questInfo;
    if (m_TextDesc) m_TextDesc->SetText(questInfo.m_ChallengeDesc);
    const MissionStatus status = questInfo.m_Status;
    Show(m_GoButtonClaim, status == MissionStatus::NOT_CLAIM_REWARD);
    Show(m_GoCheck, status != MissionStatus::NOT_COMPLETED && status != MissionStatus::NOT_CLAIM_REWARD);
    Show(m_GoButtonGoTo,
         status == MissionStatus::NOT_COMPLETED && questInfo.m_QuestId != DAILY_QUEST_COMPLETED_ALL);
    if (status == MissionStatus::NOT_CLAIM_REWARD && m_TextClaim)
        m_TextClaim->SetText(I2LanguagesHelper::GetTranslation("LBL_RECEIVE"));
    if (m_Slider)
        m_Slider->SetValue(questInfo.m_GoalValue < 1 ? 0.0f
                                                     : static_cast<float>(questInfo.m_ProgressValue) /
                                                           static_cast<float>(questInfo.m_GoalValue));
    if (m_TextProgress)
        m_TextProgress->SetText(std::to_string(questInfo.m_ProgressValue) + "/" +
                                std::to_string(questInfo.m_GoalValue));
}

void CellDailyQuest::ButtonClaimClick() {
    if (m_QuestInfo.m_OnTutorialCampaign) return;
    if (auto& sender = GameContext::GetIntance().dataSender)
        sender->DailyQuestCollectReward(m_QuestInfo.m_QuestId);
}

void CellDailyQuest::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    b.Add<engine::Image>().Add<CellDailyQuest>();
    b.Ref(&CellDailyQuest::m_TextDesc, path + "TextDesc")
        .Ref(&CellDailyQuest::m_TextProgress, path + "Slider/TextProgress")
        .Ref(&CellDailyQuest::m_Slider, path + "Slider")
        .Ref(&CellDailyQuest::m_GoButtonClaim, path + "ButtonClaim")
        .Ref(&CellDailyQuest::m_TextClaim, path + "ButtonClaim/Text")
        .Ref(&CellDailyQuest::m_GoButtonGoTo, path + "ButtonGoTo")
        .Ref(&CellDailyQuest::m_GoCheck, path + "Check");
    TextChild(b, "TextDesc", {-120, 22}, {420, 36}, 22);
    b.Child("Slider", [](engine::TreeBuilder& s) {
        s.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-120, -22}, {420, 24});
        s.Add<engine::Slider>();
        TextChild(s, "TextProgress", {0, 0}, {420, 24}, 18);
    });
    ButtonChild(b, "ButtonClaim", {250, 0}, {140, 56}, "Text");
    ButtonChild(b, "ButtonGoTo", {250, 0}, {140, 56});
    ImageChild(b, "Check", {250, 0}, {56, 56});
    FrameTemplates::BindClick(b, path + "ButtonClaim", &CellDailyQuest::ButtonClaimClick);
}

void CellDailyQuest::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {680, 104});
        Build(b);
    });
}
