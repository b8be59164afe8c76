/*
 * Shows one challenge and asks the server for its reward. SetData keeps the challenge and
 * refreshes the widgets from it, and the claim click reads the kept challenge for its id. The
 * template creates the widgets and binds them to the members that SetData checks before use.
 */
#include "home/CellGameChallenge.h"

#include <string>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "home/GameChallengeInfo.h"
#include "home/HomeWidgets.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"

// A null challenge is stored too, which disables the claim click, but the widgets keep their
// previous content because the method returns before touching them.
void CellGameChallenge::SetData(std::shared_ptr<const GameChallengeInfo> info) {
    m_Info = std::move(info);
    if (!m_Info) return;
    if (m_TextDesc) m_TextDesc->SetText(m_Info->m_ChallengeDesc);
    const MissionStatus status = m_Info->m_Status;
    // Button and check mark depend on different statuses, so they never show together; a status
    // that is neither of the two hides both. Each is set on every call, so a reused row loses its
    // old state.
    if (m_ButtonClaim) m_ButtonClaim->SetActive(status == MissionStatus::NOT_CLAIM_REWARD);
    if (m_GoCheck) m_GoCheck->SetActive(status == MissionStatus::COMPLETED);
    if (m_SliderProgress)
        m_SliderProgress->SetValue(HomeWidgets::ProgressOf(m_Info->m_ProgressValue, m_Info->m_GoalValue));
    if (m_TextProgress)
        m_TextProgress->SetText(std::to_string(m_Info->m_ProgressValue) + "/" +
                                std::to_string(m_Info->m_GoalValue));
    HomeWidgets::ShowRewards(m_LstGoReward, m_Info->m_BonusModel.get());
}

void CellGameChallenge::ButtonClaimClick() {
    if (!m_Info) return;
    // Sends only the challenge id and leaves the row as it is. With no sender the click has no
    // effect.
    if (auto sender = GameContext::GetIntance().dataSender)
        sender->ChallengeCollectReward(m_Info->m_ChallengeId);
}

void CellGameChallenge::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 120}).Add<engine::Image>();
        b.Add<CellGameChallenge>();
        TextChild(b, "TextDesc", {-170, 30}, {340, 40});
        HomeWidgets::SliderChild(b, "SliderProgress", {-170, -20}, {300, 24});
        TextChild(b, "TextProgress", {-170, -20}, {300, 24}, 20);
        HomeWidgets::RewardSlots(b, "", 3, {40, 0}, &CellGameChallenge::m_LstGoReward);
        ButtonChild(b, "ButtonClaim", {290, 0}, {110, 60}, "Text");
        // Same position as the claim button, which works because SetData shows at most one of
        // them.
        ImageChild(b, "Check", {290, 0}, {60, 60});
        b.Ref(&CellGameChallenge::m_TextDesc, "TextDesc")
            .Ref(&CellGameChallenge::m_TextProgress, "TextProgress")
            .Ref(&CellGameChallenge::m_SliderProgress, "SliderProgress")
            .Ref(&CellGameChallenge::m_ButtonClaim, "ButtonClaim")
            .Ref(&CellGameChallenge::m_GoCheck, "Check");
        FrameTemplates::BindClick(b, "ButtonClaim", &CellGameChallenge::ButtonClaimClick);
    });
}
