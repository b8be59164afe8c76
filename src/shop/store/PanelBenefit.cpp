/*
 * Builds the page of one VIP level from the static table. InitPanel picks the level and the arrows
 * move it by one; each then runs FillData, which looks the level up again and redraws both reward
 * groups and the text. currLevelVIP is the shared state, and the other methods rely on it staying
 * between 1 and the number of levels.
 */
#include "shop/store/PanelBenefit.h"

#include <algorithm>

#include "content/DbManager.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/CanvasHelper.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/UIText.h"
#include "shop/BenefitObject.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"

namespace {

// One group of reward cells: shown only when the list holds numbers.
void FillGroup(const std::vector<int64_t>& rewards, const engine::Ref<engine::SceneObject>& group,
               const engine::Ref<engine::SceneObject>& panel, const engine::Ref<engine::Text>& title,
               const char* titleKey, const std::shared_ptr<const engine::Template>& cell) {
    // An empty list only hides the group; cells of an earlier page stay under it unseen until the
    // next filled page clears them.
    if (group) group->SetActive(!rewards.empty());
    if (rewards.empty() || !panel) return;
    // The same panel is reused for each level, so without this the cells of the last page would
    // pile up.
    CanvasHelper::ClearChild(panel.get());
    if (title) title->SetText(I2LanguagesHelper::GetTranslation(titleKey));
    if (!cell) return;
    for (const ModelObject& model : BonusModel::ParseBonusPreview(rewards)->ToListModelObject(false))
        if (engine::SceneObject* go = engine::Instantiate(cell, panel.get()))
            if (auto* item = go->Get<GameItem>()) item->SetItem(model, false);
}

// Joins a translated label, a coloured value and a line break. An empty value adds neither the
// space nor the colour tag, and the last line gets no break, so the text does not end in a blank
// line.
std::string Line(const char* key, const std::string& value, bool last = false) {
    return I2LanguagesHelper::GetTranslation(key) +
           (value.empty() ? "" : " " + UIText::StringColor(value, PanelBenefit::kValueColor)) +
           (last ? "" : "\n");
}

}  // namespace

void PanelBenefit::InitPanel(int levelVIP) {
    if (!m_ItemTemplate) m_ItemTemplate = engine::Resources::LoadTemplate(GameItem::kTemplatePath);
    // Level 0 shows level 1; a level past the table shows the last one, so the page stays in range.
    const int levels = DbManager::GetInstance().CountLevelVIP();
    // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when the
    // upper bound is below the lower. With 15 levels, 20 becomes 15; with an empty table the level
    // is 1 and FillData finds no page.
    currLevelVIP = std::clamp(levelVIP, 1, std::max(1, levels));
    FillData();
}

void PanelBenefit::FillData() {
    const DbManager& db = DbManager::GetInstance();
    benefitObj = db.GetBenefit(currLevelVIP);
    const int levels = db.CountLevelVIP();
    if (!benefitObj || currLevelVIP > levels) {
        // No page: no arrows either.
        if (m_PrevBtn) m_PrevBtn->SetActive(false);
        if (m_NextBtn) m_NextBtn->SetActive(false);
        return;
    }
    // Puts the content back at its origin, so a new page does not open at the scroll position of
    // the last one.
    if (m_PanelContent) m_PanelContent->transform()->SetAnchoredPosition({0, 0});
    if (m_CurrLvlVIP) m_CurrLvlVIP->SetText(std::to_string(benefitObj->level));
    if (currLevelVIP == 1) {
        if (m_PrevBtn) m_PrevBtn->SetActive(false);
    } else if (currLevelVIP == levels) {
        if (m_NextBtn) m_NextBtn->SetActive(false);
    } else {
        if (m_PrevBtn) m_PrevBtn->SetActive(true);
        if (m_NextBtn) m_NextBtn->SetActive(true);
    }
    FillGroup(benefitObj->bonus, m_GroupBonus, m_PanelBonus, m_TitleBonus, "MSG_MISC_BENEFIT_TITILE_BONUS",
              m_ItemTemplate);
    FillGroup(benefitObj->daily_bonus, m_GroupDailyBonus, m_PanelDailyBonus, m_TitleDailyBonus,
              "MSG_MISC_BENEFIT_TITLE_DAILY_BONUS", m_ItemTemplate);
    if (m_ContentText) {
        // Translations may carry a written "\n" for their own breaks.
        std::string text = FormInfoTextBenefit();
        // Each two-character mark shrinks to one real break, so the search goes on one place
        // further: in a\nb the mark is at 1, and the next search starts at 2, on the b.
        for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
            text.replace(at, 2, "\n");
        m_ContentText->SetText(text);
    }
}

std::string PanelBenefit::FormInfoTextBenefit() const {
    if (!benefitObj) return "";
    const BenefitObject& b = *benefitObj;
    return Line("MSG_MISC_BENEFIT_AUTO_FIGHT", "+" + std::to_string(b.auto_battle) + "%") +
           Line("MSG_MISC_BENEFIT_BUY_GOLD", "+" + std::to_string(b.hand_of_midas) + "%") +
           Line("MSG_MISC_BENEFITSLOT_HERO", "+" + std::to_string(b.hero_storage)) +
           Line("MSG_MISC_BENEFIT_TAVERN", std::to_string(b.tavern_quest)) +
           Line("MSG_MISC_BENEFIT_X2_SPEED", "") +
           Line("MSG_MISC_BENEFIT_TIMES_BUY", "+" + std::to_string(b.event_raid_buy)) +
           Line("MSG_MISC_BENEFIT_QUICK_AUTO", "+" + std::to_string(b.quick_auto), true);
}

void PanelBenefit::NextClick() {
    // Together with the check in PrevClick this keeps the level inside the table; a press at
    // either end changes nothing.
    if (currLevelVIP >= DbManager::GetInstance().CountLevelVIP()) return;
    ++currLevelVIP;
    FillData();
}

void PanelBenefit::PrevClick() {
    if (currLevelVIP <= 1) return;
    --currLevelVIP;
    FillData();
}
