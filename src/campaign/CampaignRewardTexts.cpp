/*
 * Turns reward data into what the popups show: the VIP line, the item cells and a running clock.
 * The clock needs Update called with frame times after Start, and it writes to its text only when
 * its one-second timer fires.
 */
#include "campaign/CampaignRewardTexts.h"

#include "content/DbManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "shop/BenefitObject.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"

namespace CampaignRewardTexts {

// A level without a benefit row counts as 0.
int GetRewardForVip(int vip) {
    auto benefit = DbManager::GetInstance().GetBenefit(vip);
    return benefit ? benefit->auto_battle : 0;
}

// The colour strings only open a tag, and the closing tags are added here. At level 2 the line
// shows the bonus of 2, then "3" as the next level, then the bonus of 3.
std::string VipBonusText(int vipLevel, const VipColours& colours) {
    const int now = vipLevel == 0 ? 0 : GetRewardForVip(vipLevel);
    return I2LanguagesHelper::GetTranslation("MSG_POPUP_CAMPAINGN_REWARD_BONUS") + colours.percent +
           std::to_string(now) + " %</color>, " +
           I2LanguagesHelper::GetTranslation("MSG_POPUP_CAMPAINGN_REWARD_UPGRADE") + colours.vip +
           std::to_string(vipLevel + 1) + "</color> " +
           I2LanguagesHelper::GetTranslation("MSG_POPUP_CAMPAIGN_REWARD_WILL_BE_MORE") + colours.percent +
           std::to_string(GetRewardForVip(vipLevel + 1)) + " %</color> ";
}

// Cells are only added, so a container that is filled again has to be emptied by the caller first.
void FillLoot(engine::SceneObject* container, const std::shared_ptr<const BonusModel>& bonus) {
    if (!container || !bonus) return;
    for (const ModelObject& model : bonus->ToListModelObject(false)) {
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(GameItem::kTemplatePath, container);
        if (auto* cell = go ? go->Get<GameItem>() : nullptr) cell->SetItem(model, false);
    }
}

// The timer's callback holds this object's address, so a running counter must not be moved or
// copied.
void IdleCounter::Start(int seconds, int cap, engine::Ref<engine::Text> text) {
    m_Count = seconds;
    m_Cap = cap;
    m_Text = std::move(text);
    m_Timer.emplace(1.0f, [this] {
        // A start value above the cap falls to the cap at the first tick.
        m_Count = std::min(m_Cap, m_Count + 1);
        Show();
    });
    m_Timer->m_IgnoreTimeScale = true;
}

void IdleCounter::Update(float deltaTime) {
    if (m_Timer) m_Timer->UpdateTimer(deltaTime);
}

void IdleCounter::Show() const {
    if (m_Text) m_Text->SetText(Utils::FormatHourFromSec(m_Count));
}

}  // namespace CampaignRewardTexts
