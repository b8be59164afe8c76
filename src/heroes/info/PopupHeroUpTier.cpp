/*
 * Previews a hero's next tier and sends the tier-up. LoadUpgradeInfo fills the cost and the
 * present stats from local data, empties the column of new stats and asks the server for a
 * preview, which ProcessKEvent writes into that column. ButtonUpTierClick checks the promotion
 * stones, opens the result popup, sends the request and closes this one. The hero and the cost row
 * kept at load time link these steps.
 */
#include "heroes/info/PopupHeroUpTier.h"

#include <string>

#include "content/DbManager.h"
#include "engine/Layout.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/AutoWarningResource.h"
#include "heroes/ButtonSkillInfo.h"
#include "heroes/SkillTemplates.h"
#include "heroes/info/PopupHeroUpTierResult.h"
#include "heroes/info/TierPreview.h"
#include "items/PopupInfoDropPosition.h"
#include "requests/DataSender.h"
#include "shop/store/StoreTemplates.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/models/HeroModel.h"
#include "state/models/UpgradeHeroData.h"

namespace {
constexpr engine::Vec2 kContentSize{680, 560};
}  // namespace

PopupHeroUpTier* PopupHeroUpTier::ShowUp(std::shared_ptr<HeroModel> hm) {
    auto* popup = ShowPopup<PopupHeroUpTier>(kTemplatePath);
    if (popup) popup->LoadUpgradeInfo(std::move(hm));
    return popup;
}

void PopupHeroUpTier::LoadUpgradeInfo(std::shared_ptr<HeroModel> hm) {
    // Without a hero nothing is requested and m_HeroModel stays as it was; on a new popup the
    // tier-up button then does nothing.
    if (!hm) return;
    m_HeroModel = hm;
    if (m_DataSender) m_DataSender->HeroPreviewUpgradeTier(hm->m_HeroId);

    // The tier-up price sits in the row of the next level, so a hero at level 30 reads row 31.
    // Without such a row the pointer is null, both costs show as zero and the later stone warning
    // is skipped.
    upLevelDataRequire = DbManager::GetInstance().GetLevelUpgradeRequirement(hm->m_Level + 1);
    m_PromotionCost = upLevelDataRequire ? upLevelDataRequire->m_TierUpgradeStoneCost : 0;
    if (m_TextPromotionCost) m_TextPromotionCost->SetText(std::to_string(m_PromotionCost));
    if (m_WarningGold)
        m_WarningGold->SetValueRequire(upLevelDataRequire ? upLevelDataRequire->m_TierGoldCost : 0);
    if (m_WarningPromotionStone) m_WarningPromotionStone->SetValueRequire(m_PromotionCost);

    if (m_TextLevelFrom) m_TextLevelFrom->SetText(std::to_string(hm->m_Level));
    if (m_TextHpFrom) m_TextHpFrom->SetText(std::to_string(hm->mp_Hp));
    if (m_TextAtkFrom) m_TextAtkFrom->SetText(std::to_string(hm->mp_Attack));
    if (m_TextArmorFrom) m_TextArmorFrom->SetText(std::to_string(hm->mp_Armor));
    if (m_TextSpeedFrom) m_TextSpeedFrom->SetText(std::to_string(hm->mp_Speed));
    // Emptied so that figures from an earlier hero can't pass for this one's. The order of level,
    // attack, HP, armor and speed is the same as in the call to TierPreview::Show.
    TierPreview::Clear(
        {m_TextLevelTo.get(), m_TextAtkTo.get(), m_TextHpTo.get(), m_TextArmorTo.get(), m_TextSpeedTo.get()});

    TierPreview::ShowSkillUnlock(*hm, m_ButtonSkillUnlock.get(), m_GoBoxSkill.get());
    // Comes after ShowSkillUnlock so that the layout takes in whatever that call changed in the
    // skill box.
    if (m_TransformBoxInfo) engine::Layout::RebuildNow(m_TransformBoxInfo->transform());
}

void PopupHeroUpTier::ButtonUpTierClick() {
    if (!m_HeroModel) return;
    // With a cost of 5, holding 5 goes through, while holding 4 shows a toast and leaves the popup
    // open with nothing sent.
    if (GameContext::GetIntance().m_PromotionStone < m_PromotionCost) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_HERO_UP_TIER_NULL"));
        return;
    }
    // The result popup asks for its preview before the tier-up goes, so it shows what the tier brings.
    PopupHeroUpTierResult::ShowUp(m_HeroModel);
    if (m_DataSender) m_DataSender->HeroUpgradeTier(m_HeroModel->m_HeroId);
    // The null checks come first because both the widget and the cost row are optional. This runs
    // after the request has gone out, so it doesn't hold back the tier-up.
    if (m_WarningPromotionStone && upLevelDataRequire &&
        m_WarningPromotionStone->CheckWarning(upLevelDataRequire->m_TierUpgradeStoneCost)) {
        // Only the key is set, as the item just tells the popup which consumable to look up.
        auto stone = std::make_shared<ItemConsumable>();
        stone->m_ItemKey = kPromotionStoneItemKey;
        PopupInfoDropPosition::ShowUp(stone);
    }
    // Reached only when the stone check passed; this popup does not wait for the tier-up's reply.
    ClosePopup();
}

void PopupHeroUpTier::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    // The hero is dereferenced for the call, so a preview that arrives with no hero loaded is
    // dropped.
    if (eventId == TierPreview::kReplyPreview && m_HeroModel)
        TierPreview::Show({m_TextLevelTo.get(), m_TextAtkTo.get(), m_TextHpTo.get(), m_TextArmorTo.get(),
                           m_TextSpeedTo.get()},
                          *m_HeroModel, data);
}

void PopupHeroUpTier::RegisterTemplate() {
    using namespace DialogTemplates;
    using StoreTemplates::Caption;
    RegisterDialog<PopupHeroUpTier>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            // TextPromotionCost is bound twice because its node carries both the text and the
            // warning component. For gold only the warning is bound, so this class never writes
            // that text itself.
            b.Ref(&PopupHeroUpTier::m_TransformBoxInfo, "Content/BoxInfo")
                .Ref(&PopupHeroUpTier::m_GoBoxSkill, "Content/BoxInfo/BoxSkill")
                .Ref(&PopupHeroUpTier::m_ButtonSkillUnlock, "Content/BoxInfo/BoxSkill/ButtonSkill")
                .Ref(&PopupHeroUpTier::m_TextPromotionCost, "Content/TextPromotionCost")
                .Ref(&PopupHeroUpTier::m_WarningPromotionStone, "Content/TextPromotionCost")
                .Ref(&PopupHeroUpTier::m_WarningGold, "Content/TextGoldCost");
            // Each tuple ties a pair of members to one row. "Atk" binds
            // Content/BoxInfo/RowAtk/TextFrom and TextTo, and captions the row with the key
            // HERO_LBL_STAT_Atk, so the names must match the rows built below.
            for (auto [from, to, name] :
                 {std::tuple{&PopupHeroUpTier::m_TextLevelFrom, &PopupHeroUpTier::m_TextLevelTo, "Level"},
                  std::tuple{&PopupHeroUpTier::m_TextAtkFrom, &PopupHeroUpTier::m_TextAtkTo, "Atk"},
                  std::tuple{&PopupHeroUpTier::m_TextHpFrom, &PopupHeroUpTier::m_TextHpTo, "Hp"},
                  std::tuple{&PopupHeroUpTier::m_TextArmorFrom, &PopupHeroUpTier::m_TextArmorTo, "Armor"},
                  std::tuple{&PopupHeroUpTier::m_TextSpeedFrom, &PopupHeroUpTier::m_TextSpeedTo, "Speed"}}) {
                const std::string row = std::string("Content/BoxInfo/Row") + name;
                b.Ref(from, row + "/TextFrom").Ref(to, row + "/TextTo");
                Caption(b, row + "/Label", std::string("HERO_LBL_STAT_") + name);
            }
            Caption(b, "Content/TextTitle", "HERO_LBL_TIER_UP_TITLE");
            Caption(b, "Content/ButtonUpTier/Text", "HERO_BTN_TIER_UP");
            FrameTemplates::BindClick(b, "Content/ButtonUpTier", &PopupHeroUpTier::ButtonUpTierClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupHeroUpTier::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 240}, {500, 40}, 30);
            c.Child("BoxInfo", [](engine::TreeBuilder& box) {
                Centred(box, {0, 40}, {600, 340});
                // The layout group stacks the children, which is why the rows and the skill box
                // can all be given position {0, 0}. Five rows of 44 plus the skill box of 110 take
                // 330 of the 340 available.
                box.Add<engine::VerticalLayoutGroup>();
                for (const char* name : {"Level", "Atk", "Hp", "Armor", "Speed"}) {
                    box.Child(std::string("Row") + name, [](engine::TreeBuilder& row) {
                        Centred(row, {0, 0}, {600, 44});
                        TextChild(row, "Label", {-200, 0}, {180, 40}, 22);
                        TextChild(row, "TextFrom", {0, 0}, {160, 40}, 22);
                        TextChild(row, "TextTo", {190, 0}, {160, 40}, 22);
                    });
                }
                box.Child("BoxSkill", [](engine::TreeBuilder& skill) {
                    Centred(skill, {0, 0}, {600, 110});
                    // Takes the full path from the root, not just the child's name, and it must
                    // equal the path bound to m_ButtonSkillUnlock.
                    SkillTemplates::SkillButtonChild(skill, "Content/BoxInfo/BoxSkill/ButtonSkill", {0, 0},
                                                     "");
                });
            });
            c.Child("TextPromotionCost", [](engine::TreeBuilder& t) {
                Centred(t, {-120, -170}, {200, 36});
                // The text and the warning share one node, and the resource type set here tells
                // the two warning widgets apart.
                t.Add<engine::Text>().Add<AutoWarningResource>(
                    [](AutoWarningResource& w) { w.m_ResouceType = ResourceType::PROMOTION_STONE; });
            });
            c.Child("TextGoldCost", [](engine::TreeBuilder& t) {
                Centred(t, {120, -170}, {200, 36});
                t.Add<engine::Text>().Add<AutoWarningResource>(
                    [](AutoWarningResource& w) { w.m_ResouceType = ResourceType::GOLD; });
            });
            ButtonChild(c, "ButtonUpTier", {0, -235}, {220, 64}, "Text");
            ButtonChild(c, "ButtonClose", {310, 250}, {56, 56});
        });
}
