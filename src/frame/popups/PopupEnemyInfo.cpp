/*
 * Fills a popup from an enemy line-up and hands the player's choice back through two callbacks.
 * Both ShowUp forms here instantiate the template under the top canvas and run FillData, which
 * writes the plain texts and the icon, then the enemy row, the health and the reward; the form
 * with allowAttack may grey out the buttons afterwards. ShowUp takes no callbacks: the caller sets
 * them on the returned popup, and they are read only when a button is clicked. RegisterTemplate
 * has to come before the first ShowUp, because it describes the node tree and the references that
 * the filling writes through.
 */
#include "frame/popups/PopupEnemyInfo.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/Faces.h"
#include "frame/pools/HorizontalPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/HeroStars.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/models/MonsterModel.h"

namespace {

constexpr engine::Color kGrayCaption{66 / 255.f, 66 / 255.f, 66 / 255.f, 1};  // #424242
// A line-up with any health left never shows below 1%.
constexpr double kLeastHealth = 0.01;
// Shared by the head template, the row's cell size and the row's height, which have to agree.
constexpr engine::Vec2 kHeadSize{96, 96};

// The shortest text that reads back as the same float ("45.5", "100").
std::string FloatText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the range that ends at end.
    // It also ignores the locale: the decimal sign is a point everywhere.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

PopupEnemyInfo* PopupEnemyInfo::ShowUp(const EnemyList& listEnemy, int currStamina, const BonusModel* bonus,
                                       std::shared_ptr<const engine::Sprite> imgTypePrice,
                                       const std::string& title, float percentHp) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, CanvasHelper::GetCanvas());
    PopupEnemyInfo* popup = go ? go->Get<PopupEnemyInfo>() : nullptr;
    if (popup) popup->FillData(listEnemy, currStamina, bonus, std::move(imgTypePrice), title, percentHp);
    return popup;
}

PopupEnemyInfo* PopupEnemyInfo::ShowUp(const EnemyList& listEnemy, int currStamina, const BonusModel* bonus,
                                       std::shared_ptr<const engine::Sprite> imgTypePrice, bool allowAttack,
                                       const std::string& title, float percentHp) {
    // title is a std::string, which cannot turn into a bool, so this call picks the form above and
    // not itself.
    PopupEnemyInfo* popup = ShowUp(listEnemy, currStamina, bonus, std::move(imgTypePrice), title, percentHp);
    if (popup) popup->EnableAttack(allowAttack);
    return popup;
}

void PopupEnemyInfo::FillData(const EnemyList& listEnemy, int currStamina, const BonusModel* bonus,
                              std::shared_ptr<const engine::Sprite> imgTypePrice, const std::string& title,
                              float percentHp) {
    if (txtTitle) txtTitle->SetText(title);
    // A null sprite leaves the icon as it is. The sprite is moved only after both tests, since it
    // is empty afterwards.
    if (imgTypePrice && m_IconPrice) m_IconPrice->SetSprite(std::move(imgTypePrice));
    if (txtStamina) txtStamina->SetText(std::to_string(currStamina));
    ShowEnemies(listEnemy);
    ShowHealth(listEnemy, percentHp);
    ShowReward(bonus);
}

void PopupEnemyInfo::ShowEnemies(const EnemyList& listEnemy) {
    if (!panelEnemy) return;
    // Set before setAdapter, so the pool knows how to fill a cell by the time it receives the
    // items. The function captures nothing and so does not depend on this popup's lifetime.
    panelEnemy->howToUseCellData([](engine::SceneObject* go, const PoolItem& data) {
        // As yields a pointer to the shared_ptr inside the item, so there are two levels that can
        // be null: no such value in the item, or an empty shared_ptr. Both reach the head as a
        // null model.
        const auto* enemy = data.As<std::shared_ptr<MonsterModel>>();
        auto* head = go ? go->FindInChildren<HeroHeadUI>(true) : nullptr;
        if (head) head->SetMonsterModel(enemy ? enemy->get() : nullptr, false);
    });
    std::vector<PoolItem> items;
    items.reserve(listEnemy.size());
    // Null enemies are passed on too, so the row gets as many items as the list has entries.
    for (const auto& enemy : listEnemy) items.emplace_back(enemy);
    panelEnemy->setAdapter(items, true);
}

void PopupEnemyInfo::ShowHealth(const EnemyList& listEnemy, float percentHp) {
    // -1 is exact in a float, so the comparison is reliable. Any other value is used as given,
    // without clamping: 45.5 shows "45.5%" and gives the slider 0.455. This path neither looks at
    // the enemies nor touches the grey overlays.
    if (percentHp != -1) {
        if (textPercentHp) textPercentHp->SetText(FloatText(percentHp) + "%");
        if (imgFill) imgFill->SetValue(percentHp / 100);
        return;
    }
    // 64-bit totals leave room for line-ups whose summed health passes the 32-bit range.
    int64_t hp = 0;
    int64_t maxHp = 0;
    for (const auto& enemy : listEnemy) {
        // A null entry has an item in the row but adds nothing to either total.
        if (!enemy) continue;
        hp += enemy->m_Hp;
        maxHp += enemy->m_MaxHp;
    }
    double value = 0;
    // Reached when the whole line-up is beaten, and also for an empty list or one holding only
    // nulls. The value stays 0, so the text reads "0%", and both buttons get their overlay.
    if (hp < 1) {
        if (m_SmashGray) m_SmashGray->SetActive(true);
        if (m_BattleGray) m_BattleGray->SetActive(true);
    } else {
        // The test on maxHp prevents a division by zero. With 3 of 1000 health the value 0.003 is
        // raised to 0.01 and shows "1%". With 1250 of 2000 it is 0.625: the text rounds 62.5 to
        // "62%", while the slider gets the unrounded 0.625.
        value = maxHp == 0 ? 0 : static_cast<double>(hp) / static_cast<double>(maxHp);
        if (value > 0 && value < kLeastHealth) value = kLeastHealth;
    }
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    if (textPercentHp)
        textPercentHp->SetText(std::to_string(static_cast<int64_t>(std::nearbyint(value * 100))) + "%");
    if (imgFill) imgFill->SetValue(static_cast<float>(value));
}

// Only a null bonus hides the group. A bonus without items still shows the group and its title,
// with no cells added.
void PopupEnemyInfo::ShowReward(const BonusModel* bonus) {
    if (!bonus) {
        if (m_GroupReward) m_GroupReward->SetActive(false);
        return;
    }
    if (m_GroupReward) m_GroupReward->SetActive(true);
    if (m_TextTitleReward) m_TextTitleReward->SetText(I2LanguagesHelper::GetTranslation("LBL_TITLE_REWARD"));
    if (!m_PanelReward) return;
    for (const ModelObject& item : bonus->ToListModelObject(false)) {
        engine::SceneObject* cell = Utils::LoadPrefabAndInstantiate(kGameItemPath, m_PanelReward.get());
        // A cell that fails to load or has no GameItem is passed over, and the remaining items are
        // still shown.
        if (GameItem* gameItem = cell ? cell->Get<GameItem>() : nullptr) gameItem->SetItem(item, false);
    }
}

// Works in one direction: a later call with true does not bring back buttons that an earlier false
// disabled.
void PopupEnemyInfo::EnableAttack(bool checkBattle) {
    if (checkBattle) return;
    auto gray = engine::Resources::Load<engine::Sprite>(kGrayButtonPath);
    // The braces hold copies of the references, not of the buttons, so the changes reach the real
    // ones. A missing button is skipped and the other is still handled.
    for (const auto& button : {btnBattle, btnSmash}) {
        if (!button) continue;
        button->SetInteractable(false);
        if (auto* image = button->sceneObject()->Get<engine::Image>()) image->SetSprite(gray);
    }
    for (const auto& caption : {txtBtnBattle, txtBtnSmash})
        if (caption) caption->SetColor(kGrayCaption);
}

void PopupEnemyInfo::SmashCick() {
    // Calling an empty std::function throws, hence the test. As the popup stays, the callback can
    // run once for each click.
    if (smashCallback) smashCallback();
}

// The callback runs first, while the popup still stands, so it can read the popup's fields. The
// popup closes even when no callback was set.
void PopupEnemyInfo::BattleClick() {
    if (battleCallback) battleCallback();
    engine::Destroy(sceneObject());
}

void PopupEnemyInfo::CloseClick() { engine::Destroy(sceneObject()); }

// References are looked up from the root of the template, not from list, so path has to be the
// node's full path, such as "Content/PanelEnemy". A path relative to list would not find the
// viewport and content built below.
void PopupEnemyInfo::BuildEnemyRow(engine::TreeBuilder& list, const std::string& path,
                                   engine::Vec2 headSize) {
    list.Add<engine::ScrollView>([](engine::ScrollView& s) { s.SetVertical(false); });
    list.Ref(&engine::ScrollView::content, path + "/Viewport/Content")
        .Ref(&engine::ScrollView::viewport, path + "/Viewport");
    // With the popup's 96-wide heads and the gap of 8, six heads take 6 × 96 + 5 × 8 = 616 of the
    // row's 680; a longer line-up has to be scrolled.
    list.Add<HorizontalPoolGroup>([headSize](HorizontalPoolGroup& g) {
        g.m_CellSize = headSize;
        g.m_Spacing = {8, 0};
        g.m_CellPrefabs = {engine::Resources::LoadTemplate(kEnemyHeadPath)};
    });
    // The pool and the scroll view sit on the same node, so this path is the node's own.
    list.Ref(&HorizontalPoolGroup::m_ScrollRect, path);
    list.Child("Viewport", [](engine::TreeBuilder& viewport) {
        viewport.Rect({0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
        // The clear colour keeps the viewport's image from covering the panel behind the heads.
        viewport.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
        viewport.Add<engine::Mask>();
        viewport.Child("Content", [](engine::TreeBuilder& content) {
            content.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
        });
    });
}

void PopupEnemyInfo::RegisterTemplate() {
    using namespace DialogTemplates;
    // Registered ahead of the popup, whose enemy row loads this template by its path.
    engine::Templates::Register(kEnemyHeadPath, [](engine::TreeBuilder& b) {
        // Anchors and pivot are at the top left, as on the row's Content, so a cell's position
        // counts from the row's left end.
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, kHeadSize).Add<HeroHeadUI>();
        ImageChild(b, "ImageHead", {0, 0}, {84, 84});
        ImageChild(b, "ImageFaction", {-32, 32}, {28, 28});
        ImageChild(b, "ImageClass", {32, 32}, {28, 28});
        TextChild(b, "TextLevel", {0, -36}, {90, 24}, 18);
        TextChild(b, "TextStarE", {30, -36}, {30, 24}, 18);
        HeroStars::Build(b, "", {0, -48}, 18);
        b.Child("Check", [](engine::TreeBuilder& c) { c.Active(false); });
        b.Child("Lock", [](engine::TreeBuilder& c) { c.Active(false); });
        b.Ref(&HeroHeadUI::m_ImageHead, "ImageHead")
            .Ref(&HeroHeadUI::m_ImageFaction, "ImageFaction")
            .Ref(&HeroHeadUI::m_ImageClass, "ImageClass")
            .Ref(&HeroHeadUI::m_TextLevel, "TextLevel")
            .Ref(&HeroHeadUI::m_TextStarE, "TextStarE")
            .Ref(&HeroHeadUI::m_HeroStar, "Stars")
            .Ref(&HeroHeadUI::m_GoCheck, "Check")
            .Ref(&HeroHeadUI::m_GoLock, "Lock");
    });
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.6f});
        b.Add<PopupEnemyInfo>();
        // The references are listed before the nodes are described, and each path has to match the
        // child names used below letter for letter. Renaming or moving a node means changing its
        // path here, and in the click and caption bindings too.
        b.Ref(&PopupEnemyInfo::txtTitle, "Content/TextTitle")
            .Ref(&PopupEnemyInfo::txtStamina, "Content/TextStamina")
            .Ref(&PopupEnemyInfo::m_IconPrice, "Content/IconPrice")
            .Ref(&PopupEnemyInfo::textPercentHp, "Content/TextPercentHp")
            .Ref(&PopupEnemyInfo::imgFill, "Content/SliderHp")
            .Ref(&PopupEnemyInfo::panelEnemy, "Content/PanelEnemy")
            .Ref(&PopupEnemyInfo::m_GroupReward, "Content/GroupReward")
            .Ref(&PopupEnemyInfo::m_TextTitleReward, "Content/GroupReward/TextTitleReward")
            .Ref(&PopupEnemyInfo::m_PanelReward, "Content/GroupReward/PanelReward")
            .Ref(&PopupEnemyInfo::btnSmash, "Content/ButtonSmash")
            .Ref(&PopupEnemyInfo::txtBtnSmash, "Content/ButtonSmash/TextSmash")
            .Ref(&PopupEnemyInfo::m_SmashGray, "Content/ButtonSmash/Gray")
            .Ref(&PopupEnemyInfo::btnBattle, "Content/ButtonBattle")
            .Ref(&PopupEnemyInfo::txtBtnBattle, "Content/ButtonBattle/TextBattle")
            .Ref(&PopupEnemyInfo::m_BattleGray, "Content/ButtonBattle/Gray");
        FrameTemplates::BindClick(b, "Content/ButtonSmash", &PopupEnemyInfo::SmashCick);
        FrameTemplates::BindClick(b, "Content/ButtonBattle", &PopupEnemyInfo::BattleClick);
        FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupEnemyInfo::CloseClick);
        FrameTemplates::BindCaption(b, "Content/ButtonSmash/TextSmash", "MISC_2_LBL_SMASH");
        FrameTemplates::BindCaption(b, "Content/ButtonBattle/TextBattle", "LBL_BATTLE");
        FrameTemplates::BindCaption(b, "Content/ButtonClose/TextClose", "LBL_CLOSE");
        b.Child("Content", [](engine::TreeBuilder& c) {
            c.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {760, 520});
            // The backdrop under the panel takes the touches that miss its controls, as around it.
            Faces::Add(c, Faces::kPanel);
            TextChild(c, "TextTitle", {0, 230}, {560, 44}, 30);
            ButtonChild(c, "ButtonClose", {320, 230}, {100, 48}, "TextClose");
            ImageChild(c, "IconPrice", {-40, 170}, {40, 40});
            TextChild(c, "TextStamina", {30, 170}, {100, 40});
            c.Child("SliderHp", [](engine::TreeBuilder& s) {
                s.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 110}, {400, 24}).Add<engine::Slider>();
            });
            // Centred on the same point as the slider and added after it, so the figure is drawn
            // over the bar.
            TextChild(c, "TextPercentHp", {0, 110}, {120, 30}, 20);
            c.Child("PanelEnemy", [](engine::TreeBuilder& list) {
                list.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {680, kHeadSize.y});
                PopupEnemyInfo::BuildEnemyRow(list, "Content/PanelEnemy", kHeadSize);
            });
            c.Child("GroupReward", [](engine::TreeBuilder& g) {
                g.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {700, 160});
                TextChild(g, "TextTitleReward", {0, 60}, {400, 36}, 24);
                g.Child("PanelReward", [](engine::TreeBuilder& p) {
                    p.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {680, 110});
                });
            });
            for (const char* name : {"ButtonSmash", "ButtonBattle"}) {
                // Compared as a std::string, because == on two const char* would compare addresses
                // and not the text.
                const bool smash = std::string(name) == "ButtonSmash";
                c.Child(name, [smash](engine::TreeBuilder& bt) {
                    // The buttons mirror each other around the centre. At 220 wide, the left one
                    // spans -250 to -30 and the right one 30 to 250, leaving a gap of 60.
                    bt.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {smash ? -140.f : 140.f, -200},
                            {220, 72});
                    bt.Add<engine::Image>().Add<engine::Button>();
                    TextChild(bt, smash ? "TextSmash" : "TextBattle", {0, 0}, {220, 72});
                    bt.Child("Gray", [](engine::TreeBuilder& gray) {
                        // Stretched over the whole button and hidden at first; ShowHealth turns it
                        // on when no health is left.
                        gray.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(false);
                        // The overlay lies on top of the button, so it must not take touches
                        // itself; they go on to the button beneath.
                        gray.Add<engine::Image>([](engine::Image& i) { i.SetRaycastTarget(false); });
                    });
                });
            }
        });
    });
}
