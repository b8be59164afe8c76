/*
 * Fills and places the popup that describes one tower floor. Awake gathers the head widgets of
 * both rows, then LoadTowerLevel writes the title, power, enemy heads and rewards from the level.
 * The number of enemy teams selects a content height, which is kept in m_ContentHeight so that
 * PlaceContent can run both on loading and again in Start. RegisterTemplate builds the tree whose
 * child names the bindings rely on.
 */
#include "modes/tower/PopupTowerLevelInfo.h"

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/EventUtils.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/TweenPopup.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/HeroHeadUI.h"
#include "modes/tower/TowerRewards.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"
#include "state/models/TowerLevelInfo.h"

namespace {

constexpr float kRewardScale = 1.f;

// Rebuilds the list in child order, so an index in it follows the order of the heads on screen.
// Children without the component take no index, and a null box leaves the list empty.
void CollectHeads(engine::SceneObject* box, std::vector<engine::Ref<HeroHeadClickable>>& heads) {
    heads.clear();
    if (!box) return;
    for (int i = 0; i < box->childCount(); ++i)
        if (auto* head = box->GetChild(i)->Get<HeroHeadClickable>()) heads.emplace_back(head);
}

// Builds one row of six heads, 100 apart: Head0 is at x -250 and Head5 at 250, which keeps the row
// centred. The callbacks hold name by reference, so they have to run before this function returns.
void HeadRow(engine::TreeBuilder& c, const std::string& name, float y) {
    c.Child(name, [&name, y](engine::TreeBuilder& row) {
        DialogTemplates::Centred(row, {0, y}, {600, 90});
        for (int i = 0; i < PopupTowerLevelInfo::kHeadsPerRow; ++i) {
            const std::string head = "Head" + std::to_string(i);
            row.Child(head, [&](engine::TreeBuilder& h) {
                DialogTemplates::Centred(h, {-250.f + 100.f * static_cast<float>(i), 0}, {86, 86});
                // The head view binds its widgets by path from the template root, so this path
                // must repeat the names given to the row and the head.
                ItemCellTemplates::BuildHeroHeadView(h, "Content/" + name + "/" + head);
            });
        }
    });
}

}  // namespace

// The level is loaded after the popup is made, because filling the heads needs the lists that
// Awake collects. If no popup comes back, the level is dropped and null is returned.
PopupTowerLevelInfo* PopupTowerLevelInfo::ShowUp(std::shared_ptr<TowerLevelInfo> lvInfo) {
    auto* popup = ShowPopup<PopupTowerLevelInfo>(kTemplatePath);
    if (popup) popup->LoadTowerLevel(std::move(lvInfo));
    return popup;
}

void PopupTowerLevelInfo::Awake() {
    BasePopup::Awake();
    // The content is placed by its height: it opens by scale, not by a move from above.
    if (tween) tween->m_TypeShow = tween->m_TypeHide = TweenEnum::Scale;
    CollectHeads(m_BoxHeroHead1.get(), m_LstGoHeroHead);
    CollectHeads(m_BoxHeroHead2.get(), m_LstGoHeroHead2);
}

// A null level leaves the popup's present contents and height as they are.
void PopupTowerLevelInfo::LoadTowerLevel(std::shared_ptr<TowerLevelInfo> levelInfo) {
    if (!levelInfo) return;
    const TowerLevelInfo& level = *levelInfo;
    if (m_TextTitle)
        m_TextTitle->SetText(I2LanguagesHelper::GetTranslation("MISC_2_LBL_FLOOR_2") + " " +
                             std::to_string(level.m_LevelId));
    if (m_TextPower) m_TextPower->SetText(Utils::FormatThreeDot(level.m_PowerLevel));
    FillMonsterIdToListHeroHead(level.m_LstMonsterId, m_LstGoHeroHead, level.m_HeroLevel);
    float height = kHeightOneTeam;
    // One team hides the second row and keeps the height of 213; two teams show it and use 273.
    // The row is switched back on explicitly because an earlier load may have hidden it.
    if (level.m_LstMonsterId2.empty()) {
        if (m_BoxHeroHead2) m_BoxHeroHead2->SetActive(false);
    } else {
        if (m_BoxHeroHead2) m_BoxHeroHead2->SetActive(true);
        FillMonsterIdToListHeroHead(level.m_LstMonsterId2, m_LstGoHeroHead2, level.m_HeroLevel);
        height = kHeightTwoTeams;
    }
    // The height is stored before placing, since PlaceContent reads the member and Start will need
    // the same value later.
    m_ContentHeight = height;
    PlaceContent();
    if (m_GroupReward)
        EventUtils::FillListItemModelToListGameItem2(TowerRewards::WinModels(level), m_GroupReward.get(),
                                                     kRewardScale, false);
}

void PopupTowerLevelInfo::Start() {
    BasePopup::Start();
    // Placed again once the canvas has its size.
    PlaceContent();
}

// Does nothing until a level is loaded, as the height starts at 0. It can be repeated freely: the
// position is worked out from the anchor each time, not added to the last one.
void PopupTowerLevelInfo::PlaceContent() {
    if (!m_GoContent || m_ContentHeight <= 0) return;
    // The world point (0, height / 64) as the main camera shows it (without one, the default view of
    // five units above and below the origin); the content hangs from it by its top edge, so both
    // heights keep it on the screen. The popup canvas draws over the screen: its world is in pixels.
    const engine::Vec3 anchor{0, m_ContentHeight / kPixelsPerUnit, 0};
    engine::Vec2 screen;
    if (engine::Camera* camera = engine::Camera::Main()) {
        screen = camera->WorldToScreenPoint(anchor).xy();
    } else {
        const float height = static_cast<float>(engine::Screen::height());
        // The default view is ten units high, so one unit is a tenth of the screen height. For one
        // team on a screen 640 high, 213 / 64 is about 3.33 units, or 213 pixels above the middle:
        // 320 + 213 = 533.
        screen = {static_cast<float>(engine::Screen::width()) / 2, height / 2 + anchor.y * height / 10};
    }
    // By the canvas's scale, not the content's own: the opening scales the content about its pivot.
    engine::Transform* t = m_GoContent->transform();
    const float scale = t->parent() ? t->parent()->lossyScale().y : 1.f;
    // SetPosition moves the pivot, so the distance from pivot to top edge is taken off to bring
    // the top edge to the anchor. With screen.y 533, a top edge 260 above the pivot and scale 1,
    // the pivot goes to 273. The depth is kept.
    t->SetPosition({screen.x, screen.y - t->rect().max().y * scale, t->position().z});
}

// Walks the head slots, not the ids, so that each slot is written on every load. Four ids in six
// slots leave the last two with the null hero, and ids beyond the number of slots are not shown.
void PopupTowerLevelInfo::FillMonsterIdToListHeroHead(
    const std::vector<int>& lstMonsterId, const std::vector<engine::Ref<HeroHeadClickable>>& lstGoHeroHead,
    int heroLevel) {
    const DbManager& db = DbManager::GetInstance();
    for (size_t i = 0; i < lstGoHeroHead.size(); ++i) {
        HeroHeadClickable* head = lstGoHeroHead[i].get();
        if (!head) continue;
        std::shared_ptr<HeroModel> hero;
        // The id leads to a monster, whose m_HeroLink leads to the hero to draw. If either lookup
        // finds nothing, hero stays null and the slot is shown as unfilled.
        if (i < lstMonsterId.size())
            if (auto monster = db.GetMonsterModelCopy(lstMonsterId[i]))
                if ((hero = db.GetMonster(monster->m_HeroLink))) hero->m_Level = heroLevel;
        head->SetHeroModel(hero ? hero : HeroModel::GenNullHeroModel(), false);
        // The callback is empty, so this popup takes no action when a head is clicked.
        head->SetClickCallback([](HeroHeadClickable*) {});
    }
}

// Loading a level does not touch the button, so a caller sets its visibility after ShowUp.
void PopupTowerLevelInfo::ShowButtonAttack(bool showAttack) {
    if (m_GoButtonAttack) m_GoButtonAttack->SetActive(showAttack);
}

// Handles the attack button, as bound in RegisterTemplate: it goes to the world scene and asks for
// no popup there.
void PopupTowerLevelInfo::ButtonBackClick() { Utils::LoadWorldScene(PopupId::PopupNone); }

void PopupTowerLevelInfo::ButtonCloseClick() { ClosePopup(); }

void PopupTowerLevelInfo::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupTowerLevelInfo>(
        kTemplatePath, {720, 520},
        [](engine::TreeBuilder& b) {
            // These paths must match the child names built in the second callback; a renamed child
            // has to be changed in both places.
            b.Ref(&PopupTowerLevelInfo::m_TextTitle, "Content/TextTitle")
                .Ref(&PopupTowerLevelInfo::m_TextPower, "Content/TextPower")
                .Ref(&PopupTowerLevelInfo::m_BoxHeroHead1, "Content/BoxHeroHead1")
                .Ref(&PopupTowerLevelInfo::m_BoxHeroHead2, "Content/BoxHeroHead2")
                .Ref(&PopupTowerLevelInfo::m_GroupReward, "Content/GroupReward")
                .Ref(&PopupTowerLevelInfo::m_GoButtonAttack, "Content/ButtonAttack");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupTowerLevelInfo::ButtonCloseClick);
            FrameTemplates::BindClick(b, "Content/ButtonAttack", &PopupTowerLevelInfo::ButtonBackClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 220}, {500, 44}, 30);
            TextChild(c, "TextPower", {0, 170}, {300, 36}, 24);
            // The rows are 90 high with centres at 90 and -10, so they cover 135 to 45 and 35 to
            // -55, with a gap of 10 between them.
            HeadRow(c, "BoxHeroHead1", 90);
            HeadRow(c, "BoxHeroHead2", -10);
            c.Child("GroupReward", [](engine::TreeBuilder& r) {
                Centred(r, {0, -120}, {600, 100});
                // The group is built empty; LoadTowerLevel adds the reward cells and the layout
                // group lines them up.
                r.Add<engine::HorizontalLayoutGroup>();
            });
            ButtonChild(c, "ButtonAttack", {0, -220}, {200, 56}, "Text");
            ButtonChild(c, "ButtonClose", {330, 230}, {56, 56});
        });
}
