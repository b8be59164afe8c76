/*
 * Fills one daily-quest row and acts on its two buttons. SetData stores the quest and picks which
 * action widget shows; the click handlers later read that stored quest, so a click before any data
 * does nothing. Claiming sends a request, while going to the quest looks its id up in a rule table
 * that says how to get there. Tutorial rows take their own branch and never reach the table. Build
 * lays out the widgets and ties them to the members and handlers used above.
 */
#include "home/CellDailyQuest.h"

#include <string>

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "frame/base/BasePopup.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "guild/PopupFriendController.h"
#include "home/DailyQuestInfo.h"
#include "home/HomeWidgets.h"
#include "home/HubEntries.h"
#include "requests/DataSender.h"
#include "startup/PopupEventRaid.h"
#include "startup/TutorialManager.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

using TeleportEx::GateWayID;

// Selects the branch of the switch in ButtonGoToClick; a new kind needs a case there as well as a
// row in kGoToRules.
enum class GoToKind {
    Gateway,
    GatewayAfterCampaign,  // the gateway once the campaign is cleared past campaignLevel, else a toast
    FriendPopup,
    EventRaidPopup,
    GatewayThenTutorial,  // the gateway, then the tutorial tutorialAfter starts
};

// One go-to destination, keyed by quest id. Fields that the rule's kind does not read are filled
// with None or 0 in the table.
struct GoToRule {
    int quest;
    GoToKind kind;
    GateWayID gateway;
    // Read before the kind is looked at, so it works with every kind.
    bool closeMasteringFirst;
    // Read only for GatewayAfterCampaign.
    int campaignLevel;
    int tutorialAfter;
};

// Quest ids must be unique here, because RuleFor stops at the first match.
// DAILY_QUEST_COMPLETED_ALL has no row, which agrees with SetData hiding its go-to button.
constexpr GoToRule kGoToRules[] = {
    {CellDailyQuest::DAILY_QUEST_ARENA, GoToKind::Gateway, GateWayID::ArenaScene, true, 0, 0},
    {CellDailyQuest::DAILY_QUEST_CAMPAIGN, GoToKind::Gateway, GateWayID::CampaignScene, false, 0, 0},
    {CellDailyQuest::DAILY_QUEST_LUCKY_SPIN, GoToKind::Gateway, GateWayID::LuckySpinScene, false, 0, 0},
    {CellDailyQuest::DAILY_QUEST_SUMMON_BASIC, GoToKind::Gateway, GateWayID::SummonScrollScene, false, 0, 0},
    {CellDailyQuest::DAILY_QUEST_SUMMON_HEROIC, GoToKind::Gateway, GateWayID::SummonScrollScene, false, 0, 0},
    {CellDailyQuest::DAILY_QUEST_TARVEN, GoToKind::GatewayAfterCampaign, GateWayID::TarvenScene, false, 100,
     0},
    {CellDailyQuest::DAILY_QUEST_FRIEND_HEART, GoToKind::FriendPopup, GateWayID::None, true, 0, 0},
    {CellDailyQuest::DAILY_QUEST_SMITH, GoToKind::Gateway, GateWayID::ForgeScene, false, 0, 0},
    {CellDailyQuest::DAILY_QUEST_EVENT_RAID, GoToKind::EventRaidPopup, GateWayID::None, true, 0, 0},
    {CellDailyQuest::DAILY_QUEST_QUICK_REWARD, GoToKind::GatewayThenTutorial, GateWayID::CampaignScene, false,
     0, TutorialManager::TUT_SUGGEST_QUICK_REWARD},
};

// Returns a pointer into the static table, so it stays valid and must not be freed; null means the
// quest has no destination.
const GoToRule* RuleFor(int quest) {
    for (const GoToRule& rule : kGoToRules)
        if (rule.quest == quest) return &rule;
    return nullptr;
}

}  // namespace

// Takes shared ownership of the quest, since the click handlers need it after this call. A null
// quest clears the stored one and returns, leaving the widgets showing what they showed before.
void CellDailyQuest::SetData(std::shared_ptr<const DailyQuestInfo> questInfo) {
    m_QuestInfo = std::move(questInfo);
    if (!m_QuestInfo) return;
    const DailyQuestInfo& q = *m_QuestInfo;
    if (m_TextDesc) m_TextDesc->SetText(q.m_ChallengeDesc);
    // At most one of the three becomes true, which matters because the two buttons and the check
    // mark share the same spot in the layout.
    bool claim = false, check = false, goTo = false;
    switch (q.m_Status) {
        case MissionStatus::NOT_COMPLETED:
            goTo = true;
            break;
        case MissionStatus::NOT_CLAIM_REWARD:
            claim = true;
            if (m_TextClaim) m_TextClaim->SetText(I2LanguagesHelper::GetTranslation("LBL_RECEIVE"));
            break;
        // Any status other than the two above counts as finished and shows the check mark.
        default:
            check = true;
            break;
    }
    // This has to follow the switch, which turns goTo on for an unfinished quest. An unfinished
    // completed-all row therefore shows no button and no check, yet it can still show the claim
    // button.
    if (q.m_QuestId == DAILY_QUEST_COMPLETED_ALL) goTo = false;
    if (m_GoButtonClaim) m_GoButtonClaim->SetActive(claim);
    if (m_GoCheck) m_GoCheck->SetActive(check);
    if (m_GoButtonGoTo) m_GoButtonGoTo->SetActive(goTo);
    // The slider gets a computed share while the text below prints the raw numbers, so a value of
    // 7 with a goal of 5 reads "7/5".
    if (m_Slider) m_Slider->SetValue(HomeWidgets::ProgressOf(q.m_ProgressValue, q.m_GoalValue));
    if (m_TextProgress)
        m_TextProgress->SetText(std::to_string(q.m_ProgressValue) + "/" + std::to_string(q.m_GoalValue));
    HomeWidgets::ShowRewards(m_LstGoReward, q.m_BonusModel.get());
}

// Copies the quest into a new shared object, so the caller's own object need not outlive the row.
void CellDailyQuest::SetData(const DailyQuestInfo& questInfo) {
    SetData(std::make_shared<const DailyQuestInfo>(questInfo));
}

void CellDailyQuest::ButtonClaimClick() {
    // A tutorial row's reward is the tutorial's business.
    if (!m_QuestInfo || m_QuestInfo->m_OnTutorialCampaign) return;
    // Without a sender the click is dropped. The row itself is not changed here; its button stays
    // until SetData runs again with another status.
    if (auto sender = GameContext::GetIntance().dataSender)
        sender->DailyQuestCollectReward(m_QuestInfo->m_QuestId);
}

void CellDailyQuest::ButtonGoToClick() {
    if (!m_QuestInfo) return;
    const int quest = m_QuestInfo->m_QuestId;
    // A tutorial row acts only while tutorial 29 is the current one and the row is the campaign
    // quest; otherwise the click is ignored. Both paths return, so the rules below are for
    // ordinary rows.
    if (m_QuestInfo->m_OnTutorialCampaign) {
        TutorialManager& tutorial = TutorialManager::GetInstance();
        if (tutorial.IsTutorialCompleted() || tutorial.currentTutorialKey != TUTORIAL_DAILY_QUEST_CAMPAIGN ||
            quest != DAILY_QUEST_CAMPAIGN)
            return;
        tutorial.SetCurrentTutorialCompleted();
        HubEntries::Go(GateWayID::CampaignScene);
        return;
    }
    engine::Debug::LogError("Quest ID :" + std::to_string(quest));
    // Ids without a rule end here, before any popup is closed.
    const GoToRule* rule = RuleFor(quest);
    if (!rule) return;
    if (rule->closeMasteringFirst) CloseMasteringPopup();
    switch (rule->kind) {
        case GoToKind::Gateway:
            HubEntries::Go(rule->gateway);
            break;
        case GoToKind::GatewayAfterCampaign:
            // The level itself is not enough: with campaignLevel 100, a last level id of 100 still
            // gives the toast and 101 opens the gateway.
            if (StaticData::m_LastCampaignLevelId <= rule->campaignLevel)
                Toast::ShowToast(Utils::GetTextRequireClearCampagin(rule->campaignLevel));
            else
                HubEntries::Go(rule->gateway);
            break;
        case GoToKind::FriendPopup:
            PopupFriendController::ShowYourself(0);
            break;
        case GoToKind::EventRaidPopup:
            PopupEventRaid::ShowUp();
            break;
        case GoToKind::GatewayThenTutorial:
            HubEntries::Go(rule->gateway);
            TutorialManager::GetInstance().SetCurrentTutorial(rule->tutorialAfter);
            break;
    }
}

// Finds the popup by its scene object name, so the constant must match that name exactly. Does
// nothing if there is no such object or it carries no BasePopup.
void CellDailyQuest::CloseMasteringPopup() {
    engine::SceneObject* popup = engine::SceneObject::Find(kMasteringPopupName);
    if (!popup) return;
    if (auto* p = popup->Get<BasePopup>()) p->ClosePopup();
}

// Adds the row to whatever node b stands on. The path is put straight in front of child names with
// no separator added, so a non-empty one must end with a slash.
void CellDailyQuest::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    b.Add<engine::Image>([](engine::Image& image) { Faces::Set(image, Faces::kCell); }).Add<CellDailyQuest>();
    TextChild(b, "TextDesc", {-170, 30}, {340, 40});
    b.Child("Slider", [&path](engine::TreeBuilder& s) {
        s.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-170, -20}, {300, 24});
        s.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
        s.Add<engine::Slider>([](engine::Slider& slider) { slider.SetInteractable(false); });
        FrameTemplates::ProgressBarFill(s, path + "Slider");
        TextChild(s, "TextProgress", {0, 0}, {300, 24}, 20);
    });
    // The slots go into m_LstGoReward, the list SetData hands to ShowRewards.
    HomeWidgets::RewardSlots(b, path, 3, {40, 0}, &CellDailyQuest::m_LstGoReward);
    // The action sits inside the 680-wide list rows.
    ButtonChild(b, "ButtonClaim", {270, 0}, {110, 60}, "Text");
    ButtonChild(b, "ButtonGoTo", {270, 0}, {110, 60}, "Text");
    FrameTemplates::BindCaption(b, path + "ButtonGoTo/Text", "MISC_2_LBL_COME_TO");
    b.Child("Check", [](engine::TreeBuilder& c) {
        c.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {270, 0}, {60, 60});
        Faces::Add(c, Faces::kCheck);
    });
    // These paths must match the child names given above; TextProgress lies under Slider, hence
    // the longer path.
    b.Ref(&CellDailyQuest::m_TextDesc, path + "TextDesc")
        .Ref(&CellDailyQuest::m_TextProgress, path + "Slider/TextProgress")
        .Ref(&CellDailyQuest::m_TextClaim, path + "ButtonClaim/Text")
        .Ref(&CellDailyQuest::m_Slider, path + "Slider")
        .Ref(&CellDailyQuest::m_GoButtonClaim, path + "ButtonClaim")
        .Ref(&CellDailyQuest::m_GoButtonGoTo, path + "ButtonGoTo")
        .Ref(&CellDailyQuest::m_GoCheck, path + "Check");
    FrameTemplates::BindClick(b, path + "ButtonClaim", &CellDailyQuest::ButtonClaimClick);
    FrameTemplates::BindClick(b, path + "ButtonGoTo", &CellDailyQuest::ButtonGoToClick);
}

void CellDailyQuest::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        // The root size is set here and not in Build, so another user of Build chooses its own
        // rectangle.
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 120});
        Build(b);
    });
}
