/*
 * Works out how far a hero can climb with the gold, spirit and promotion stones the player holds,
 * then asks the server for that climb in one request. LoadUpgradeInfo simulates the levels one by
 * one and keeps the target and totals in members. ButtonUpgradeClick sends those stored values
 * without working them out again, so they reflect the player's resources at load time. The popup
 * stays open until the reply event closes it.
 */
#include "heroes/info/PopupHeroUpMax.h"

#include <string>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "requests/DataSender.h"
#include "shop/store/StoreTemplates.h"
#include "state/context/GameContext.h"
#include "state/models/HeroModel.h"
#include "state/models/UpgradeHeroData.h"

namespace {
constexpr int kReplyUpgradeMax = 471;
constexpr engine::Vec2 kContentSize{620, 440};
}  // namespace

PopupHeroUpMax* PopupHeroUpMax::ShowUp(std::shared_ptr<HeroModel> hm) {
    auto* popup = ShowPopup<PopupHeroUpMax>(kTemplatePath);
    if (popup) popup->LoadUpgradeInfo(std::move(hm));
    return popup;
}

void PopupHeroUpMax::LoadUpgradeInfo(std::shared_ptr<HeroModel> hm) {
    // With no hero the members keep their defaults, and ButtonUpgradeClick then refuses to send.
    if (!hm) return;
    m_HeroModel = hm;
    heroLevel = hm->m_Level;
    // The targets start at the present tier and level, so a walk that stops at once means no gain.
    heroTier = heroTierTo = hm->m_Tier;
    heroLevelTo = heroLevel;
    totalGoldCost = totalSpiritCost = totalPromotionStoneCost = 0;

    const int maxByStar = HeroModel::GetMaxLevelByStar(hm->m_Star);
    // With a gate of 100, a level 60 hero whose star allows 120 stops at 100, and one whose star
    // allows 80 stops at 80. A hero already at 100 may go on to 120.
    const int limit = heroLevel < kLevelGate && maxByStar >= kLevelGate ? kLevelGate : maxByStar;
    engine::Debug::Log("------ Hero level,star,max,maxCheck: " + std::to_string(heroLevel) + "/" +
                       std::to_string(hm->m_Star) + "/" + std::to_string(maxByStar) + "/" +
                       std::to_string(limit));

    const DbManager& db = DbManager::GetInstance();
    const GameContext& context = GameContext::GetIntance();
    // Row l holds the price of reaching level l, so a level 10 hero starts with row 11.
    for (int l = heroLevel + 1; l <= limit; ++l) {
        auto row = db.GetLevelUpgradeRequirement(l);
        // A missing row ends the climb at the last level paid for.
        if (!row) break;
        // Sums for this step are tried in locals and stored only after the resource check, so a
        // level that is too dear leaves the totals as they were.
        int gold = totalGoldCost + row->m_GoldCost;
        // Starting from zero loses no earlier stones: the first step has none, and a walk that
        // passes kLevelGate began at or above it, where stones are not added.
        int stones = 0;
        int tierTo = heroTierTo;
        // The first step is the level itself; later rows also carry the tier-ups they need.
        if (l != heroLevel + 1) {
            // From level 10 at tier 2, say row 11 costs 100 gold and row 12 costs 120 gold plus 50
            // tier gold and 3 stones. Reaching 12 then totals 270 gold and 3 stones, and the tier
            // becomes 3.
            if (l <= kLevelGate) {
                gold += row->m_TierGoldCost;
                stones = totalPromotionStoneCost + row->m_TierUpgradeStoneCost;
            }
            // A row with a stone cost marks a tier-up; the tier stops rising at kTopTier.
            if (row->m_TierUpgradeStoneCost > 0 && tierTo < kTopTier) ++tierTo;
        }
        const int spirit = totalSpiritCost + row->m_SpiritCost;
        // Having exactly enough is fine. The first shortage of any one resource ends the walk, as
        // levels can't be skipped.
        if (context.m_Gold < gold || context.m_Spirit < spirit || context.m_PromotionStone < stones) break;
        totalGoldCost = gold;
        totalSpiritCost = spirit;
        totalPromotionStoneCost = stones;
        heroTierTo = tierTo;
        heroLevelTo = l;
    }

    if (m_TextGoldCost) m_TextGoldCost->SetText(std::to_string(totalGoldCost));
    if (m_TextPromotionCost) m_TextPromotionCost->SetText(std::to_string(totalPromotionStoneCost));
    if (m_TextSpiritCost) m_TextSpiritCost->SetText(std::to_string(totalSpiritCost));
    if (m_TextLevel) m_TextLevel->SetText(std::to_string(heroLevel));
    if (m_TextLevelMax) m_TextLevelMax->SetText(std::to_string(heroLevelTo));
}

void PopupHeroUpMax::ButtonUpgradeClick() {
    // No request goes out when not even one level is affordable.
    if (!m_HeroModel || heroLevelTo <= heroLevel) return;
    engine::Debug::Log("----------- Send quick upgrade - lv:" + std::to_string(heroLevel) + "->" +
                       std::to_string(heroLevelTo) + ", tier:" + std::to_string(heroTier) + "->" +
                       std::to_string(heroTierTo));
    engine::Debug::Log("----------- Cost:" + std::to_string(totalGoldCost) + " ," +
                       std::to_string(totalSpiritCost) + ", " + std::to_string(totalPromotionStoneCost));
    if (m_DataSender)
        m_DataSender->HeroUpgradeLevelMax(m_HeroModel->m_HeroId, heroLevelTo, heroTierTo, totalGoldCost,
                                          totalSpiritCost, totalPromotionStoneCost);
}

void PopupHeroUpMax::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    // The reply's data is not read here; its arrival alone closes the popup.
    if (eventId == kReplyUpgradeMax) ClosePopup();
}

void PopupHeroUpMax::RegisterTemplate() {
    using namespace DialogTemplates;
    using StoreTemplates::Caption;
    RegisterDialog<PopupHeroUpMax>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupHeroUpMax::m_TextLevel, "Content/TextLevel")
                .Ref(&PopupHeroUpMax::m_TextLevelMax, "Content/TextLevelMax")
                .Ref(&PopupHeroUpMax::m_TextGoldCost, "Content/TextGoldCost")
                .Ref(&PopupHeroUpMax::m_TextPromotionCost, "Content/TextPromotionCost")
                .Ref(&PopupHeroUpMax::m_TextSpiritCost, "Content/TextSpiritCost");
            Caption(b, "Content/TextTitle", "HERO_LBL_UP_MAX_TITLE");
            Caption(b, "Content/LabelGold", "HERO_LBL_COST_GOLD");
            Caption(b, "Content/LabelPromotion", "HERO_LBL_COST_PROMOTION");
            Caption(b, "Content/LabelSpirit", "HERO_LBL_COST_SPIRIT");
            Caption(b, "Content/ButtonUpgrade/Text", "HERO_BTN_UPGRADE");
            FrameTemplates::BindClick(b, "Content/ButtonUpgrade", &PopupHeroUpMax::ButtonUpgradeClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupHeroUpMax::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 180}, {500, 40}, 30);
            TextChild(c, "TextLevel", {-120, 110}, {160, 40}, 30);
            TextChild(c, "TextLevelMax", {120, 110}, {160, 40}, 30);
            int row = 0;
            for (const char* name : {"Gold", "Promotion", "Spirit"}) {
                // Gives y = 40, -10 and -60. The names also form the node names, such as LabelGold
                // and TextGoldCost, that the bindings above look up.
                const float y = 40.f - 50.f * static_cast<float>(row++);
                TextChild(c, std::string("Label") + name, {-120, y}, {240, 36}, 22);
                TextChild(c, std::string("Text") + name + "Cost", {140, y}, {200, 36}, 22);
            }
            ButtonChild(c, "ButtonUpgrade", {0, -170}, {220, 64}, "Text");
            ButtonChild(c, "ButtonClose", {280, 190}, {56, 56});
        });
}
