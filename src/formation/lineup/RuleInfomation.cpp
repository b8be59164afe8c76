/*
 * Turns one line-up rule into the contents of a popup. ShowUp opens the popup and hands the rule
 * to SetRule, which keeps it in m_Rule and rebuilds the hero grid, the faction icons and the class
 * icons. Each area is cleared before it is filled, so SetRule can run again on an open popup.
 * FillHeroes reads m_Rule and not an argument, because it also runs later from a delayed callback.
 * RegisterTemplate builds the object tree and binds the references that the other methods test
 * before use.
 */
#include "formation/lineup/RuleInfomation.h"

#include <algorithm>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "heroes/HeroHeadUI.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/HeroModel.h"

namespace {

// The icons are created in this order, and a faction left out of the array gets no icon at all.
constexpr HeroFaction kFactions[] = {HeroFaction::DARK,     HeroFaction::LIGHT,  HeroFaction::SHADOW,
                                     HeroFaction::FORTRESS, HeroFaction::FOREST, HeroFaction::ABYSS};
constexpr HeroClass kClasses[] = {HeroClass::ASSASSIN, HeroClass::MAGE, HeroClass::RANGER, HeroClass::SUPPORT,
                                  HeroClass::WARRIOR};
constexpr float kHeadReload = 0.1f;

// Listed under permission 0, or not listed under permission 1.
bool Excluded(const HeroesRule& rule, int value) {
    // The list holds plain ints, so callers cast their enum value first. With the list {2, 3},
    // value 2 is excluded under permission 0 and value 4 under permission 1. An empty list
    // excludes nothing under permission 0 and every value under permission 1; other permissions
    // exclude nothing.
    const bool listed = std::find(rule.data.begin(), rule.data.end(), value) != rule.data.end();
    return (rule.info.permisstion == 0 && listed) || (rule.info.permisstion == 1 && !listed);
}

void AddIcon(engine::SceneObject* box, const std::string& name, std::shared_ptr<const engine::Sprite> sprite,
             bool grey) {
    // The icon is made a child of box, so clearing the box before the next fill takes it away.
    engine::SceneObject* icon = engine::SceneObject::CreateUi(name, box);
    icon->transform()->SetSizeDelta({RuleInfomation::kIconSize, RuleInfomation::kIconSize});
    auto* image = icon->Add<engine::Image>();
    image->SetSprite(std::move(sprite));
    // The icon is display only and must not catch taps meant for what lies behind it.
    image->SetRaycastTarget(false);
    if (grey) image->SetMaterial(ResourceHelper::LoadMaterialGray());
}

}  // namespace

RuleInfomation* RuleInfomation::ShowUp(std::shared_ptr<HeroesFormationRule> rule) {
    if (!rule) {
        engine::Debug::Log("Khi khong co dieu kien j thi show ?");
        return nullptr;
    }
    RuleInfomation* popup = ShowPopup<RuleInfomation>(kTemplatePath);
    // ShowPopup can give null, which then goes back to the caller. The rule is moved into the
    // popup, so the local pointer is empty after this line.
    if (popup) popup->SetRule(std::move(rule));
    return popup;
}

void RuleInfomation::SetRule(std::shared_ptr<HeroesFormationRule> rule) {
    m_Rule = std::move(rule);
    // A null rule replaces the kept one but leaves the icons and heroes already drawn. A refill
    // still pending then stops at the check in FillHeroes.
    if (!m_Rule) return;
    FillHeroes();
    // The grid's visible cells are filled again a moment later.
    engine::Ref<RuleInfomation> self(this);
    // The popup may be gone when the delay ends, so the callback holds a Ref and tests it instead
    // of trusting a raw pointer. If SetRule ran again in between, the refill draws the newer rule.
    After(kHeadReload, [self] {
        if (self) self->FillHeroes();
    });
    if (m_BoxFaction) {
        CanvasHelper::ClearChild(m_BoxFaction.get());
        for (HeroFaction f : kFactions)
            AddIcon(m_BoxFaction.get(), "Faction" + std::to_string(static_cast<int>(f)),
                    ResourceHelper::LoadFactionSprite(f, 0),
                    Excluded(m_Rule->mRuleFaction, static_cast<int>(f)));
    }
    if (m_BoxClass) {
        CanvasHelper::ClearChild(m_BoxClass.get());
        for (HeroClass c : kClasses)
            AddIcon(m_BoxClass.get(), "Class" + std::to_string(static_cast<int>(c)),
                    ResourceHelper::LoadClassSprite(c), Excluded(m_Rule->mRuleClass, static_cast<int>(c)));
    }
    if (m_TextBanned) {
        m_TextBanned->SetText(kTextBanned);
        m_TextBanned->SetColor({1, 0, 0, 1});
    }
    if (m_TextAllowed) {
        m_TextAllowed->SetText(kTextAllowed);
        m_TextAllowed->SetColor({0, 0.9f, 0.1f, 1});
    }
}

void RuleInfomation::FillHeroes() {
    if (!m_GridHeroes || !m_Rule) return;
    CanvasHelper::ClearChild(m_GridHeroes.get());
    const HeroesRule& heroes = m_Rule->mRuleHeroes;
    // Only permission 0 greys the cells. Under any other permission the same listed heroes appear
    // without grey, and heroes outside the list get no cell in either case.
    const bool banned = heroes.info.permisstion == 0;
    // The loop walks the hero catalogue and not the rule's list. Cells therefore follow the
    // catalogue's order, a key listed twice adds no second cell, and a key whose hero was filtered
    // out gives none.
    for (const auto& hero :
         CollectionHeroHelper::RemoveUnReleasedHero(DbManager::GetInstance().m_ListHeroModel)) {
        // The rule names heroes by m_SpineKey, while m_HeroKey only names the cell object. Heroes
        // that share a spine key all match the same entry.
        if (std::find(heroes.data.begin(), heroes.data.end(), hero->m_SpineKey) == heroes.data.end())
            continue;
        engine::SceneObject* cell =
            engine::SceneObject::CreateUi("Hero" + std::to_string(hero->m_HeroKey), m_GridHeroes.get());
        auto* image = cell->Add<engine::Image>();
        auto* head = cell->Add<HeroHeadUI>();
        // The cell is built in code and not from a prefab, so the head has to be given the image
        // added just above.
        head->m_ImageHead = engine::Ref<engine::Image>(image);
        head->SetHeroModel(hero.get(), false);
        head->SetHeadGrayScale(banned);
    }
}

void RuleInfomation::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<RuleInfomation>(
        kTemplatePath, {680, 520},
        [](engine::TreeBuilder& b) {
            // These paths must match the names of the children built below; renaming a child means
            // changing its path here too.
            b.Ref(&RuleInfomation::m_GridHeroes, "Content/GridHeroes")
                .Ref(&RuleInfomation::m_BoxFaction, "Content/BoxFaction")
                .Ref(&RuleInfomation::m_BoxClass, "Content/BoxClass")
                .Ref(&RuleInfomation::m_TextBanned, "Content/TextBanned")
                .Ref(&RuleInfomation::m_TextAllowed, "Content/TextAllowed");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &RuleInfomation::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 220}, {600, 44}, 30);
            c.Link("Content/TextTitle", [](engine::SceneObject* target) {
                if (auto* text = target->Get<engine::Text>())
                    text->SetText(I2LanguagesHelper::GetTranslation("RULE_TITLE"));
                return true;
            });
            c.Child("GridHeroes", [](engine::TreeBuilder& g) {
                g.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {620, 220});
                g.Add<engine::GridLayoutGroup>([](engine::GridLayoutGroup& grid) {
                    // Six cells fit in a row, since 6 x 96 + 5 x 8 = 616 of the 620 width, and two
                    // rows take 2 x 96 + 8 = 200 of the 220 height.
                    grid.SetCellSize({96, 96});
                    grid.SetSpacing({8, 8});
                });
            });
            // The two icon rows differ only in name and vertical place. Six faction icons need 6 x
            // 52 + 5 x 10 = 362 of the 620 width.
            for (const auto& entry : {std::pair{"BoxFaction", -110.f}, std::pair{"BoxClass", -175.f}}) {
                const float y = entry.second;
                // The height is captured by value because entry lives for one pass of the loop
                // only.
                c.Child(entry.first, [y](engine::TreeBuilder& row) {
                    row.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {620, 56});
                    row.Add<engine::HorizontalLayoutGroup>(
                        [](engine::HorizontalLayoutGroup& h) { h.SetSpacing(10); });
                });
            }
            // Set and kept hidden.
            c.Child("TextBanned", [](engine::TreeBuilder& t) { t.Active(false).Add<engine::Text>(); });
            c.Child("TextAllowed", [](engine::TreeBuilder& t) { t.Active(false).Add<engine::Text>(); });
            ButtonChild(c, "ButtonClose", {310, 230}, {56, 56}, "TextClose");
            c.Link("Content/ButtonClose/TextClose", [](engine::SceneObject* target) {
                if (auto* text = target->Get<engine::Text>())
                    text->SetText(I2LanguagesHelper::GetTranslation("LBL_CLOSE"));
                return true;
            });
        });
}
