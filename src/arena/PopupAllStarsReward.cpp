/*
 * Shows one of three reward tables in a single scroll list, switched by a tab bar. Awake
 * subscribes to the bar and fills the first table; a later tab change comes back through
 * OnTabActive to ShowTab, which empties the list and clones that tab's cell template once per
 * database row. RegisterTemplate builds the object tree and binds the members to it by path, so
 * the paths in its two callbacks have to agree.
 */
#include "arena/PopupAllStarsReward.h"

#include <functional>
#include <vector>

#include "arena/CellAllStarsKnockOutRewards.h"
#include "arena/CellAllStarsPointPerHour.h"
#include "arena/CellAllStarsSeasonRewards.h"
#include "content/DbManager.h"
#include "content/DbTableRecords.h"
#include "engine/Button.h"
#include "engine/ContentSizeFitter.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"

namespace {

constexpr engine::Vec2 kCellSize{700, 110};

// One copy of the tab's cell template per row of its table, filled by Cell::SetData.
template <class Cell, class Row>
void FillRows(engine::SceneObject* content, engine::SceneObject* cellTemplate,
              const std::vector<std::shared_ptr<Row>>& rows) {
    // Either reference may be unbound; the list then simply stays empty.
    if (!content || !cellTemplate) return;
    for (const auto& row : rows) {
        // A null row is skipped without leaving a gap, since no copy is made for it.
        if (!row) continue;
        engine::SceneObject* copy = engine::Instantiate(*cellTemplate, content);
        if (!copy) continue;
        // Start switches the templates off, so the copy is switched on explicitly and does not
        // depend on the template's state at the time of cloning.
        copy->SetActive(true);
        if (auto* cell = copy->Get<Cell>()) cell->SetData(*row);
    }
}

// Gives the three templates one common size and position, then lets build add the contents that
// differ per tab.
void CellTemplate(engine::TreeBuilder& c, const char* name,
                  const std::function<void(engine::TreeBuilder&)>& build) {
    c.Child(name, [&](engine::TreeBuilder& t) {
        DialogTemplates::Centred(t, {0, 0}, kCellSize);
        build(t);
    });
}

}  // namespace

PopupAllStarsReward* PopupAllStarsReward::ShowUp() { return ShowPopup<PopupAllStarsReward>(kTemplatePath); }

void PopupAllStarsReward::Awake() {
    BasePopup::Awake();
    if (m_TabManager) {
        m_TabManager->m_Listener = static_cast<ITabListener*>(this);
        m_TabManager->SetTabActive(TAB_BUTTON_POINT_PER_HOUR);
    }
    // Called directly so that the first table is filled even without a tab manager. ShowTab clears
    // before it fills, so it can be called again for the same tab.
    ShowTab(TAB_BUTTON_POINT_PER_HOUR);
}

void PopupAllStarsReward::Start() {
    BasePopup::Start();
    // The templates sit beside the scroll list, not in its content, so hiding them leaves the
    // copies made by Awake visible.
    for (const auto& cell : {m_CellPointPerHour, m_CellKnockOutRewards, m_CellSeasonRewards})
        if (cell) cell->SetActive(false);
}

// Only the button's id picks the table; it is one of the TAB_BUTTON values handed to TabBarChild
// in RegisterTemplate.
void PopupAllStarsReward::OnTabActive(int, int buttonTabId) { ShowTab(buttonTabId); }

void PopupAllStarsReward::ShowTab(int tab) {
    // Clearing comes before the switch, so rows of two tables never mix and an unknown id leaves
    // an empty list.
    CanvasHelper::ClearChild(m_ScrollContent.get());
    const DbManager& db = DbManager::GetInstance();
    switch (tab) {
        case TAB_BUTTON_POINT_PER_HOUR:
            // Only the cell class is named; the row type is deduced from the table, and the cell's
            // SetData must accept it.
            FillRows<CellAllStarsPointPerHour>(m_ScrollContent.get(), m_CellPointPerHour.get(),
                                               db.m_ListAllStarsPointPerHour);
            break;
        case TAB_BUTTON_KNOCK_OUT_REWARDS:
            FillRows<CellAllStarsKnockOutRewards>(m_ScrollContent.get(), m_CellKnockOutRewards.get(),
                                                  db.m_ListAllStarKnockOutRewards);
            break;
        case TAB_BUTTON_SEASON_REWARDS:
            FillRows<CellAllStarsSeasonRewards>(m_ScrollContent.get(), m_CellSeasonRewards.get(),
                                                db.m_ListAllStarsSeasonRewards);
            break;
        default:
            break;
    }
}

void PopupAllStarsReward::RegisterTemplate() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    // The first callback ties members, captions and clicks to paths, the second creates the
    // objects at those paths. Renaming a child means changing both.
    RegisterDialog<PopupAllStarsReward>(
        kTemplatePath, {800, 680},
        [](TreeBuilder& b) {
            b.Ref(&PopupAllStarsReward::m_TabManager, "Content/TabBar")
                .Ref(&PopupAllStarsReward::m_ScrollContent, "Content/ListReward/Viewport/Content")
                .Ref(&PopupAllStarsReward::m_CellPointPerHour, "Content/CellPointPerHour")
                .Ref(&PopupAllStarsReward::m_CellKnockOutRewards, "Content/CellKnockOutRewards")
                .Ref(&PopupAllStarsReward::m_CellSeasonRewards, "Content/CellSeasonRewards");
            FrameTemplates::BindCaption(b, "Content/TabPointCaption", "LBL_ALL_STARS_POINT_PER_HOUR");
            FrameTemplates::BindCaption(b, "Content/TabKnockOutCaption", "LBL_ALL_STARS_KNOCK_OUT_REWARDS");
            FrameTemplates::BindCaption(b, "Content/TabSeasonCaption", "LBL_ALL_STARS_SEASON_REWARDS");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupAllStarsReward::ButtonCloseClick);
        },
        [](TreeBuilder& c) {
            // Buttons 230 wide at -240, 0 and 240 leave gaps of 10 (-125 to -115) and reach out to
            // 355, just inside the bar's half width of 360.
            TabTemplates::TabBarChild(c, "Content/TabBar", {0, 300}, {720, 56}, {230, 50},
                                      {{"TabPointPerHour", TAB_BUTTON_POINT_PER_HOUR, -240},
                                       {"TabKnockOut", TAB_BUTTON_KNOCK_OUT_REWARDS, 0},
                                       {"TabSeason", TAB_BUTTON_SEASON_REWARDS, 240}});
            // The captions are siblings of the bar, not children of its buttons. They repeat the
            // tab offsets and the height of 300, so a moved tab needs its caption moved too.
            TextChild(c, "TabPointCaption", {-240, 300}, {230, 50}, 22);
            TextChild(c, "TabKnockOutCaption", {0, 300}, {230, 50}, 22);
            TextChild(c, "TabSeasonCaption", {240, 300}, {230, 50}, 22);
            ButtonChild(c, "ButtonClose", {370, 310}, {56, 56});
            // The prefix given to Build repeats the full path of this child and must follow a
            // change of its name.
            CellTemplate(c, "CellPointPerHour", [](TreeBuilder& t) {
                CellAllStarsPointPerHour::Build(t, "Content/CellPointPerHour/");
            });
            CellTemplate(c, "CellKnockOutRewards", [](TreeBuilder& t) {
                CellAllStarsKnockOutRewards::Build<CellAllStarsKnockOutRewards>(
                    t, "Content/CellKnockOutRewards/");
            });
            // The season cell uses the knock-out cell's builder with another component type, so a
            // layout change there shows on both tabs.
            CellTemplate(c, "CellSeasonRewards", [](TreeBuilder& t) {
                CellAllStarsKnockOutRewards::Build<CellAllStarsSeasonRewards>(t,
                                                                              "Content/CellSeasonRewards/");
            });
            RevealTemplates::BuildScrollView(
                c, "Content/ListReward", {0, -30}, {740, 560}, RevealTemplates::ScrollAxis::Vertical,
                [](TreeBuilder& content) {
                    // Anchored across the top edge with the pivot at the top, so the content grows
                    // downwards as rows are added.
                    content.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
                    content.Add<engine::VerticalLayoutGroup>(
                        [](engine::VerticalLayoutGroup& layout) { layout.SetSpacing(8); });
                    content.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fit) {
                        // The height follows the rows: counted at 110 each with spacing 8, four
                        // need 464 and fit the list's 560, while five need 582 and scroll.
                        fit.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                    });
                });
        });
}
