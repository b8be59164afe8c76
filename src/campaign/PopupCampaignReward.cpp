/*
 * Shows the result of a chest collect: loot cells, idle time with its cap, the stage's spirit and
 * experience income, and the VIP bonus text. ShowUp opens the popup and passes everything to
 * LoadData, which stores the count and cap that Start later gives to the idle counter. Update
 * advances that counter and copies its value back. Closing runs the optional callback, requests
 * the campaign status and destroys the popup's object.
 */
#include "campaign/PopupCampaignReward.h"

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/Language.h"
#include "frame/utils/Utils.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"
#include "state/models/CampaignLevelInfo.h"

namespace {

// Turns an amount earned per 5 seconds into a per-minute label: a minute holds 12 such spans, so 5
// becomes "+60/min", or "+60/phút" when the default language is Vietnamese.
std::string PerMinute(int per5s) {
    const std::string unit = Constants::DEFAULT_LANGUAGE == Language::VI ? "phút" : "min";
    return "+" + std::to_string(per5s * 12) + "/" + unit;
}

}  // namespace

PopupCampaignReward* PopupCampaignReward::ShowUp(std::shared_ptr<const BonusModel> bonus, int secAfk,
                                                 int maxSecAfk, int levelCampaignId) {
    auto* popup = ShowPopup<PopupCampaignReward>(kTemplatePath);
    if (popup) popup->LoadData(std::move(bonus), secAfk, maxSecAfk, levelCampaignId);
    return popup;
}

// Must run before Start for its time values to reach the counter, since Start reads both fields
// once. Each label is checked for null, so a template without one of them still works.
void PopupCampaignReward::LoadData(std::shared_ptr<const BonusModel> bm, int secAfk, int maxSecAfk,
                                   int levelCampaignId) {
    m_CountTimeAfk = secAfk;
    // Keeps the cap from falling below the time already reached: with secAfk 500 and maxSecAfk 300
    // the cap becomes 500, so the counter does not begin beyond its own limit.
    m_MaxSecAfk = std::max(maxSecAfk, secAfk);
    // Written here as well, so the label shows the right time before the counter first runs.
    if (m_TextTimeAfk) m_TextTimeAfk->SetText(Utils::FormatHourFromSec(secAfk));
    CampaignRewardTexts::FillLoot(m_TransformLoot.get(), bm);
    // A level id without a row leaves both income labels as the template made them; the rest of
    // the popup is still filled.
    if (auto row = DbManager::GetInstance().GetCampaignLevelInfo(levelCampaignId)) {
        if (m_TextSpiritPerMin) m_TextSpiritPerMin->SetText(PerMinute(row->m_SpiritPer5s));
        if (m_TextExpPerMin) m_TextExpPerMin->SetText(PerMinute(row->m_ExpPer5s));
    }
    if (m_TextContent)
        m_TextContent->SetText(CampaignRewardTexts::VipBonusText(GameContext::GetIntance().m_LevelVIP,
                                                                 CampaignRewardTexts::kRewardColours));
}

void PopupCampaignReward::Start() {
    BasePopup::Start();
    m_TimerCounter.Start(m_CountTimeAfk, m_MaxSecAfk, m_TextTimeAfk);
}

void PopupCampaignReward::Update() {
    m_TimerCounter.Update(engine::Time::deltaTime());
    // Mirrors the counter's value in the field; the counter, not the field, holds the running
    // time.
    m_CountTimeAfk = m_TimerCounter.Count();
}

void PopupCampaignReward::ButtonCloseClick() {
    // Runs while the popup still exists, ahead of the status request and the destroy.
    if (m_CloseClickCb) m_CloseClickCb();
    if (auto sender = GameContext::GetIntance().dataSender) sender->CampaignStatus();
    engine::Destroy(sceneObject());
}

void PopupCampaignReward::RegisterTemplate() {
    using namespace DialogTemplates;
    // The first builder wires fields and clicks by path, the second creates the children those
    // paths name. A child renamed in one must be renamed in the other.
    RegisterDialog<PopupCampaignReward>(
        kTemplatePath, {760, 520},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupCampaignReward::m_TransformLoot, "Content/Loot")
                .Ref(&PopupCampaignReward::m_GoScrollView, "Content/Loot")
                .Ref(&PopupCampaignReward::m_TextTimeAfk, "Content/TextTimeAfk")
                .Ref(&PopupCampaignReward::m_TextSpiritPerMin, "Content/TextSpiritPerMin")
                .Ref(&PopupCampaignReward::m_TextExpPerMin, "Content/TextExpPerMin")
                .Ref(&PopupCampaignReward::m_TextContent, "Content/TextContent");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupCampaignReward::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/ButtonClose/Text", "LBL_CLOSE");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTimeAfk", {0, 210}, {400, 40}, 26);
            TextChild(c, "TextSpiritPerMin", {-150, 160}, {260, 36}, 22);
            TextChild(c, "TextExpPerMin", {150, 160}, {260, 36}, 22);
            c.Child("Loot", [](engine::TreeBuilder& l) {
                Centred(l, {0, 20}, {680, 200});
                l.Add<engine::HorizontalLayoutGroup>();
            });
            TextChild(c, "TextContent", {0, -140}, {680, 80}, 20);
            ButtonChild(c, "ButtonClose", {0, -220}, {200, 60}, "Text");
        });
}
