/*
 * Shows one hero's level, tier, stats and skills and sends the level-up requests from the tap and
 * hold buttons. SetHeroModel fills the widgets and works out the costs for one and ten levels; the
 * click methods pass these to UpLevel, which sends the request. A flag lets one request out at a
 * time and opens again when ProcessKEvent sees the hero record (207) or a toast. Releasing a hold
 * button marks the frame, so that the click that follows is not counted twice. BuildTab binds the
 * fields by path and then creates the objects.
 */
#include "heroes/info/PanelHeroPoint.h"

#include <algorithm>
#include <string>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "formation/pets/PetTemplates.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/UIText.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/AutoWarningResource.h"
#include "frame/widgets/ButtonHoldEvent.h"
#include "frame/widgets/HorizontalSlotPoint.h"
#include "heroes/ButtonSkillInfo.h"
#include "heroes/SkillInfo.h"
#include "heroes/SkillTemplates.h"
#include "heroes/info/HeroUpgradeTemplates.h"
#include "heroes/info/PanelPointDetail.h"
#include "heroes/info/PopupHeroUpMax.h"
#include "heroes/info/PopupHeroUpTier.h"
#include "items/PopupItemInfo.h"
#include "items/PopupUseItemConsume.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "shop/store/StoreTemplates.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"
#include "state/models/UpgradeHeroData.h"

namespace {

constexpr int kSkillButtons = 4;
constexpr int kReplyToast = DataSender::TOAST_MSG;
constexpr int kReplyTierUp = 205;
constexpr int kReplyHeroRecord = 207;
constexpr int kReplyUseItem = 254;

void ShowIf(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void PanelHeroPoint::Start() {
    MonoEventHandler::Start();
    ShowIf(m_GoBoxSkillDesc, false);
    ShowIf(m_GoNotifyTierUp, false);
    // The callbacks below sit in other objects, so they hold a checked reference; a bare this
    // could dangle once the panel is destroyed.
    engine::Ref<PanelHeroPoint> self(this);
    for (auto& hold : m_LstButtonHold) {
        if (!hold) continue;
        hold->MakeEventFiredAtFirstTouch();
        // Releasing ends the repeats; the request in flight stays guarded until its 207 or a toast,
        // since every tap ends in a release and would otherwise let a second tap through. A press the
        // hold already acted on does not act again through the button's own click on release.
        hold->m_ButtonReleasedCb = [self] {
            engine::Debug::Log("-------- Release button up");
            if (!self) return;
            // If a hold has fired and the finger lifts in frame 140, a click arriving in frame 140
            // is dropped by UpLevel, while a tap in frame 141 or later counts. A release after a
            // press that fired nothing sets no mark.
            if (self->m_HoldFired) self->m_SkipClickFrame = engine::Time::frameCount();
            self->m_HoldFired = false;
        };
    }
}

void PanelHeroPoint::OnEnable() { ShowIf(m_GoBoxHowToGet, false); }

// Refills the whole tab from one record. A null model leaves the previous hero in place. The skill
// and detail boxes are closed, because their text belongs to the earlier record.
void PanelHeroPoint::SetHeroModel(std::shared_ptr<HeroModel> model) {
    if (!model) return;
    m_HeroModel = model;
    const HeroModel& hero = *model;
    ShowIf(m_GoBoxSkillDesc, false);
    if (m_PanelPointDetail) m_PanelPointDetail->sceneObject()->SetActive(false);

    if (m_SlotTier) m_SlotTier->SetPoint(hero.m_Tier, hero.m_MaxTier);
    SetText(m_TextLevel, std::to_string(hero.m_Level));
    SetText(m_TextMaxLevel, "/" + std::to_string(hero.m_MaxLevel));
    SetText(m_TextAttack, Utils::FormatThousandSeperator(hero.mp_Attack));
    SetText(m_TextHp, Utils::FormatThousandSeperator(hero.mp_Hp));
    SetText(m_TextArmor, Utils::FormatThousandSeperator(hero.mp_Armor));
    SetText(m_TextSpeed, Utils::FormatThousandSeperator(hero.mp_Speed));
    SetText(m_TextClass, ResourceHelper::GetHeroClassname(hero.m_Class));
    if (m_ImageClass) m_ImageClass->SetSprite(ResourceHelper::LoadClassSprite(hero.m_Class));
    SetText(m_TextPower, std::to_string(hero.GetPower()));

    // level is a field and not a local: the loop below moves it, so it ends ten above the hero's
    // level. Use hero.m_Level wherever the real level is needed.
    level = hero.m_Level;
    maxLevel = hero.m_MaxLevel;
    engine::Debug::Log("-------- Up hero level/max_lv:" + std::to_string(level) + "/" +
                       std::to_string(maxLevel));
    const DbManager& db = DbManager::GetInstance();
    // Rows are keyed by the level to be reached: a hero of level 20 pays by row 21. Read before
    // the loop, which changes level.
    auto requirement = db.GetLevelUpgradeRequirement(level + 1);
    // Ten levels ahead, counting levels above the cap that have rows.
    m_SpiritCostX10 = 0;
    // From level 20 this adds the rows 21 to 30. A level without a row adds nothing, so near the
    // end of the table the sum covers fewer than ten levels.
    for (int i = 0; i < 10; ++i) {
        ++level;
        if (auto row = db.GetLevelUpgradeRequirement(level)) m_SpiritCostX10 += row->m_SpiritCost;
    }

    const GameContext& context = GameContext::GetIntance();
    const bool atCap = hero.m_Level >= hero.m_MaxLevel;
    if (m_GoBoxUpgradeCost && m_GoBoxMaxLevel) {
        m_GoBoxUpgradeCost->SetActive(!atCap);
        m_GoBoxMaxLevel->SetActive(atCap);
        if (!atCap) {
            if (requirement) {
                m_SpiritCost = requirement->m_SpiritCost;
                SetText(m_TextSpiritCost, std::to_string(m_SpiritCost));
                if (m_WarningSpirit) m_WarningSpirit->SetValueRequire(m_SpiritCost);
                if (m_WarningGold) m_WarningGold->SetValueRequire(requirement->m_GoldCost);
                // Exactly enough spirit lights the dot: 500 held against a cost of 500 counts.
                // Gold does not enter here; its requirement goes to the warning widget.
                ShowIf(m_GoNotifyLevelUp, context.m_Spirit >= m_SpiritCost);
                ShowIf(m_GoNotifyLevelUpX10, context.m_Spirit >= m_SpiritCostX10);
            } else {
                SetText(m_TextSpiritCost, "-1");
                if (m_WarningSpirit) m_WarningSpirit->SetValueRequire(0);
                // Nothing to pay for: no dot stays lit from an earlier hero.
                ShowIf(m_GoNotifyLevelUp, false);
                ShowIf(m_GoNotifyLevelUpX10, false);
            }
        }
    }

    // With level 40 of 40 and tier 3 of 5 the button appears; at tier 5 of 5 the box stays without
    // it.
    const bool canTierUp = atCap && hero.m_Tier < hero.m_MaxTier;
    ShowIf(m_GoButtonTierUp, canTierUp);
    // The stone cost comes from the same row as the next level. The tests run left to right, so a
    // missing row is not dereferenced and simply leaves the dot off.
    ShowIf(m_GoNotifyTierUp,
           canTierUp && requirement && context.m_PromotionStone >= requirement->m_TierUpgradeStoneCost);

    LoadSkills();
}

void PanelHeroPoint::LoadSkills() {
    HeroModel& hero = *m_HeroModel;
    auto skills = SkillInfo::LoadHeroSkills(hero);
    ButtonSkillInfo::FillButtons(m_LstSkillButton, skills, m_GoBoxSkillDesc, [&hero](SkillInfo& info) {
        // The hero's stars and tier decide m_Active. A locked skill gets a coloured line in front
        // of its description, for example the translated MSG_UNLOCK_WHEN followed by 3 for a skill
        // that opens at tier 3.
        info.CheckIfSkillActive(hero.m_Star, hero.m_Tier);
        if (info.m_Active) return;
        info.m_SkillDesc =
            TextFormatHelper::GenCanvasColorText(I2LanguagesHelper::GetTranslation("MSG_UNLOCK_WHEN") + " " +
                                                     std::to_string(info.m_TierUnlockSkill),
                                                 "#e1450e") +
            "\n" + info.m_SkillDesc;
    });
    if (m_TransformGroupSkill) engine::Layout::RebuildNow(m_TransformGroupSkill->transform());
}

void PanelHeroPoint::ButtonUpLevelClick() { UpLevel(1, m_SpiritCost, "-------- Button up level click"); }

void PanelHeroPoint::ButtonUpLevelX10Click() {
    UpLevel(10, m_SpiritCostX10, "-------- Button up level x10 click");
}

// True while a finger is on either hold button, which is how UpLevel tells a repeat of the hold
// from an ordinary click.
bool PanelHeroPoint::IsHoldDown() const {
    for (const auto& hold : m_LstButtonHold)
        if (hold && hold->mTouchDown) return true;
    return false;
}

// Both the hold events and the button clicks end up here. The checks run in order: a click left
// over from a hold, no hero, a request still open, too little spirit. Past them one request for
// count levels goes out.
void PanelHeroPoint::UpLevel(int count, int spiritCost, const char* logLine) {
    const bool fromHold = IsHoldDown();
    if (!fromHold && engine::Time::frameCount() == m_SkipClickFrame) return;
    // Stays set until the release, even when a check below then stops the request, because the
    // press has been used either way.
    m_HoldFired = m_HoldFired || fromHold;
    engine::Debug::Log(logLine);
    if (!m_HeroModel) return;
    // While a reply is outstanding, the repeats of a hold are dropped here, so the server's
    // answers set the pace of a long press.
    if (!m_ReceivedHeroUpLevelData) {
        engine::Debug::LogError("------ Too fast - Ignore up click");
        return;
    }
    if (GameContext::GetIntance().m_Spirit < spiritCost) {
        OfferSpiritItem(spiritCost);
        return;
    }
    m_ReceivedHeroUpLevelData = false;
    if (m_DataSender) m_DataSender->HeroUpgradeLevel(m_HeroModel->m_HeroId, count);
}

// Helps a player who is short of spirit: the first matching item in the inventory is offered for
// use, and without one a toast is shown. The old entries of the source list are cleared in either
// case.
void PanelHeroPoint::OfferSpiritItem(int spiritCost) {
    if (m_TransformItemSource) {
        engine::SceneObject* container = m_TransformItemSource.get();
        // Walks from the last child down, so the remaining indexes stay valid whether Destroy
        // removes a child at once or later.
        for (int i = container->childCount() - 1; i >= 0; --i) engine::Destroy(container->GetChild(i));
    }
    if (GameContext::GetIntance().m_Spirit >= spiritCost) return;
    m_CheckItemInPlayerInventory = false;
    for (const auto& item : PlayerInventory::GetInstance().m_LstItemConsumable) {
        if (!item || item->GetNumber() < 1) continue;
        if (std::find(std::begin(kSpiritItemKeys), std::end(kSpiritItemKeys), item->m_ItemKey) ==
            std::end(kSpiritItemKeys))
            continue;
        m_CheckItemInPlayerInventory = true;
        // Once an item is found the search ends without a toast, even if no popup came back. The
        // action holds its own copy of the item pointer, since it runs after the loop is over.
        if (auto* popup = PopupItemInfo::ShowUp(item, HeroFaction::UNKNOWN, HeroClass::UNKNOWN))
            popup->SetAction(I2LanguagesHelper::GetTranslation("LBL_USE"),
                             [item] { PopupUseItemConsume::ShowUp(item); });
        return;
    }
    Toast::ShowToast(kNotEnoughToast);
}

void PanelHeroPoint::ButtonUpLevelMaxClick() {
    if (m_HeroModel) PopupHeroUpMax::ShowUp(m_HeroModel);
}

void PanelHeroPoint::ButtonUpTierClick() {
    if (m_HeroModel) PopupHeroUpTier::ShowUp(m_HeroModel);
}

// The details are read at the moment of opening; SetHeroModel hides the panel on a refresh, so it
// does not go on showing an old record.
void PanelHeroPoint::ButtonPointDetailClick() {
    if (!m_PanelPointDetail || !m_HeroModel) return;
    m_PanelPointDetail->sceneObject()->SetActive(true);
    m_PanelPointDetail->LoadHeroPoint(*m_HeroModel);
}

// Bound to BoxHowToGet itself, so a press on the box closes it.
void PanelHeroPoint::ButtonOnClickPopupHowGetItem() { ShowIf(m_GoBoxHowToGet, false); }

void PanelHeroPoint::ResetHoldToUpLevel() {
    for (auto& hold : m_LstButtonHold)
        if (hold) hold->Reset();
}

// Handles a toast that comes while a level-up is waiting. With none waiting it returns, so
// unrelated toasts cause no request. Otherwise it opens the gate for the next tap and asks for the
// hero's record again.
void PanelHeroPoint::LevelUpUnanswered() {
    if (m_ReceivedHeroUpLevelData) return;
    m_ReceivedHeroUpLevelData = true;
    if (m_DataSender && m_HeroModel) m_DataSender->HeroRequestInfo(m_HeroModel->m_HeroId);
}

void PanelHeroPoint::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    switch (eventId) {
        case kReplyHeroRecord:
            // Any hero record counts as the answer, whichever hero it is for. The values are
            // loaded by the hero screen, not here.
            m_ReceivedHeroUpLevelData = true;
            break;
        case kReplyToast:
            // The server's refusal of a level-up comes as a toast.
            LevelUpUnanswered();
            break;
        case kReplyTierUp:
            // Ends a hold still in progress, so a finger left down does not go on levelling after
            // the tier-up.
            ResetHoldToUpLevel();
            break;
        case kReplyUseItem: {
            auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
            if (!reply) return;
            auto bonus = BonusModel::ParseBonusReceived(reply->aLong(), true);
            if (!bonus) return;
            bonus->PrintOut();
            PopupShowBonusEffect::ShowUp(bonus);
            break;
        }
        default:
            break;
    }
}

// Records the fields, links and clicks first and creates the objects afterwards; the paths are
// matched to the objects later, so the names here and in the children below have to agree letter
// for letter.
void PanelHeroPoint::BuildTab(engine::TreeBuilder& b) {
    using namespace DialogTemplates;
    using StoreTemplates::Caption;
    // The tab sits deep inside the hero screen, so each path gets this prefix, which carries its
    // own closing slash.
    const std::string at = HeroUpgradeTemplates::PathOf(b);
    b.Add<PanelHeroPoint>();
    b.Ref(&PanelHeroPoint::m_TextPower, at + "TextPower")
        .Ref(&PanelHeroPoint::m_TextLevel, at + "TextLevel")
        .Ref(&PanelHeroPoint::m_TextMaxLevel, at + "TextMaxLevel")
        .Ref(&PanelHeroPoint::m_TextAttack, at + "TextAttack")
        .Ref(&PanelHeroPoint::m_TextHp, at + "TextHp")
        .Ref(&PanelHeroPoint::m_TextArmor, at + "TextArmor")
        .Ref(&PanelHeroPoint::m_TextSpeed, at + "TextSpeed")
        .Ref(&PanelHeroPoint::m_ImageClass, at + "ImageClass")
        .Ref(&PanelHeroPoint::m_TextClass, at + "TextClass")
        .Ref(&PanelHeroPoint::m_SlotTier, at + "SlotTier")
        .Ref(&PanelHeroPoint::m_GoBoxUpgradeCost, at + "BoxUpgradeCost")
        .Ref(&PanelHeroPoint::m_TextSpiritCost, at + "BoxUpgradeCost/TextSpiritCost")
        .Ref(&PanelHeroPoint::m_WarningSpirit, at + "BoxUpgradeCost/TextSpiritCost")
        .Ref(&PanelHeroPoint::m_WarningGold, at + "BoxUpgradeCost/TextGoldCost")
        .Ref(&PanelHeroPoint::m_GoNotifyLevelUp, at + "BoxUpgradeCost/ButtonLevelUp/Notify")
        .Ref(&PanelHeroPoint::m_GoNotifyLevelUpX10, at + "BoxUpgradeCost/ButtonLevelUpX10/Notify")
        .Ref(&PanelHeroPoint::m_GoBoxMaxLevel, at + "BoxMaxLevel")
        .Ref(&PanelHeroPoint::m_GoButtonTierUp, at + "BoxMaxLevel/ButtonRankUp")
        .Ref(&PanelHeroPoint::m_GoNotifyTierUp, at + "BoxMaxLevel/ButtonRankUp/Notify")
        .Ref(&PanelHeroPoint::m_TransformGroupSkill, at + "GroupButtonSkill")
        .Ref(&PanelHeroPoint::m_GoBoxSkillDesc, at + "BoxSkillDesc")
        .Ref(&PanelHeroPoint::m_PanelPointDetail, at + "PanelPointDetail")
        .Ref(&PanelHeroPoint::m_GoBoxHowToGet, at + "BoxHowToGet")
        .Ref(&PanelHeroPoint::m_TransformItemSource, at + "BoxHowToGet/ItemSources");
    engine::SceneObject* self = b.object();
    for (int i = 0; i < kSkillButtons; ++i)
        b.Link(at + "GroupButtonSkill/ButtonSkill" + std::to_string(i), [self](engine::SceneObject* target) {
            auto* panel = self->Get<PanelHeroPoint>();
            if (!panel) return false;
            panel->m_LstSkillButton.emplace_back(target);
            return true;
        });
    for (const char* hold : {"BoxUpgradeCost/ButtonLevelUp", "BoxUpgradeCost/ButtonLevelUpX10"})
        b.Link(at + hold, [self](engine::SceneObject* target) {
            auto* panel = self->Get<PanelHeroPoint>();
            auto* event = target->Get<ButtonHoldEvent>();
            if (!panel || !event) return false;
            panel->m_LstButtonHold.emplace_back(event);
            return true;
        });
    // ButtonLevelUp and ButtonRankUp are also looked up by name from PanelHeroInfo
    // (kLevelUpButtonName, kRankUpButtonName), so a rename has to reach that header too.
    FrameTemplates::BindClick(b, at + "BoxUpgradeCost/ButtonLevelUp", &PanelHeroPoint::ButtonUpLevelClick);
    FrameTemplates::BindClick(b, at + "BoxUpgradeCost/ButtonLevelUpX10",
                              &PanelHeroPoint::ButtonUpLevelX10Click);
    FrameTemplates::BindClick(b, at + "BoxUpgradeCost/ButtonLevelMax",
                              &PanelHeroPoint::ButtonUpLevelMaxClick);
    FrameTemplates::BindClick(b, at + "BoxMaxLevel/ButtonRankUp", &PanelHeroPoint::ButtonUpTierClick);
    FrameTemplates::BindClick(b, at + "ButtonPointDetail", &PanelHeroPoint::ButtonPointDetailClick);
    FrameTemplates::BindClick(b, at + "BoxHowToGet", &PanelHeroPoint::ButtonOnClickPopupHowGetItem);
    Caption(b, at + "BoxUpgradeCost/ButtonLevelUp/Text", "HERO_BTN_LEVEL_UP");
    Caption(b, at + "BoxUpgradeCost/ButtonLevelUpX10/Text", "HERO_BTN_LEVEL_UP_X10");
    Caption(b, at + "BoxUpgradeCost/ButtonLevelMax/Text", "HERO_BTN_LEVEL_MAX");
    Caption(b, at + "BoxMaxLevel/ButtonRankUp/Text", "HERO_BTN_TIER_UP");
    Caption(b, at + "BoxMaxLevel/TextMaxLevelReached", "HERO_LBL_MAX_LEVEL_REACHED");
    Caption(b, at + "ButtonPointDetail/Text", "LBL_DETAIL");

    TextChild(b, "TextPower", {0, 250}, {400, 40}, 30);
    TextChild(b, "TextLevel", {-40, 200}, {120, 36}, 28);
    TextChild(b, "TextMaxLevel", {60, 200}, {120, 36}, 24);
    ImageChild(b, "ImageClass", {-200, 200}, {48, 48});
    TextChild(b, "TextClass", {-200, 160}, {160, 28}, 20);
    b.Child("SlotTier", [](engine::TreeBuilder& s) {
        Centred(s, {0, 150}, {300, 30});
        s.Add<engine::HorizontalLayoutGroup>().Add<HorizontalSlotPoint>([](HorizontalSlotPoint& h) {
            h.m_PrefabToggleItem = engine::Resources::LoadTemplate(PetTemplates::kToggleMarkPath);
        });
    });
    TextChild(b, "TextAttack", {-130, 100}, {240, 30}, 22);
    TextChild(b, "TextHp", {130, 100}, {240, 30}, 22);
    TextChild(b, "TextArmor", {-130, 60}, {240, 30}, 22);
    TextChild(b, "TextSpeed", {130, 60}, {240, 30}, 22);
    ButtonChild(b, "ButtonPointDetail", {226, 200}, {80, 48}, "Text");
    // A size smaller, so its caption stays on one line of the small button in both languages.
    b.Link(at + "ButtonPointDetail/Text", [](engine::SceneObject* target) {
        auto* text = target->Get<engine::Text>();
        if (text) text->SetFontSize(18);
        return text != nullptr;
    });
    b.Child("GroupButtonSkill", [&](engine::TreeBuilder& g) {
        Centred(g, {0, -20}, {440, 100});
        g.Add<engine::HorizontalLayoutGroup>();
        // All four are placed at zero because the layout group spreads them; each gets its full
        // path and that of the shared description box.
        for (int i = 0; i < kSkillButtons; ++i)
            SkillTemplates::SkillButtonChild(g, at + "GroupButtonSkill/ButtonSkill" + std::to_string(i),
                                             {0, 0}, at + "BoxSkillDesc");
    });
    // Takes the same place as BoxMaxLevel below; SetHeroModel shows one or the other. Three
    // buttons 160 wide at -180, 0 and 180 leave gaps of 20.
    b.Child("BoxUpgradeCost", [&](engine::TreeBuilder& box) {
        Centred(box, {0, -160}, {560, 160});
        box.Child("TextSpiritCost", [](engine::TreeBuilder& t) {
            Centred(t, {-120, 50}, {200, 30});
            t.Add<engine::Text>().Add<AutoWarningResource>(
                [](AutoWarningResource& w) { w.m_ResouceType = ResourceType::SPIRIT; });
        });
        box.Child("TextGoldCost", [](engine::TreeBuilder& t) {
            Centred(t, {120, 50}, {200, 30});
            t.Add<engine::Text>().Add<AutoWarningResource>(
                [](AutoWarningResource& w) { w.m_ResouceType = ResourceType::GOLD; });
        });
        for (auto [name, x] : {std::pair{"ButtonLevelUp", -180.f}, std::pair{"ButtonLevelUpX10", 0.f}}) {
            box.Child(name, [x = x](engine::TreeBuilder& bt) {
                Centred(bt, {x, -30}, {160, 64});
                bt.Add<engine::Image>().Add<engine::Button>().Add<ButtonHoldEvent>();
                TextChild(bt, "Text", {0, 0}, {160, 64});
                bt.Child("Notify", [](engine::TreeBuilder& n) {
                    Centred(n, {70, 26}, {20, 20});
                    Faces::Add(n, Faces::kDot);
                });
            });
        }
        ButtonChild(box, "ButtonLevelMax", {180, -30}, {160, 64}, "Text");
    });
    b.Child("BoxMaxLevel", [&](engine::TreeBuilder& box) {
        Centred(box, {0, -160}, {560, 160});
        box.Active(false);
        TextChild(box, "TextMaxLevelReached", {0, 50}, {400, 30}, 22);
        box.Child("ButtonRankUp", [](engine::TreeBuilder& bt) {
            Centred(bt, {0, -30}, {200, 64});
            bt.Add<engine::Image>().Add<engine::Button>();
            TextChild(bt, "Text", {0, 0}, {200, 64});
            bt.Child("Notify", [](engine::TreeBuilder& n) {
                Centred(n, {90, 26}, {20, 20});
                Faces::Add(n, Faces::kDot);
            });
        });
    });
    SkillTemplates::SkillDescBoxChild(b, at + "BoxSkillDesc", {0, 80});
    PanelPointDetail::BuildPanel(b, at + "PanelPointDetail");
    b.Child("BoxHowToGet", [](engine::TreeBuilder& box) {
        box.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        box.Add<engine::Image>().Add<engine::Button>();
        box.Active(false);
        // The children of this list are what OfferSpiritItem clears.
        box.Child("ItemSources", [](engine::TreeBuilder& list) {
            Centred(list, {0, 0}, {400, 300});
            list.Add<engine::VerticalLayoutGroup>();
        });
    });
}
