/*
 * Shows an arena's rank rewards and, above them, the reward for the player's current rank. ShowUp
 * hands arena and rank to SetData, which chooses the first table and shows the tabs for the
 * crystal arena but hides them for the trial one; later tab changes enter through OnTabActive and
 * use the stored rank. Both paths end in LoadRewardList, which fills the single cell and then the
 * list, reusing the cells kept in m_ListCell.
 */
#include "arena/PopupArenaReward.h"

#include <string>

#include "arena/ArenaRecords.h"
#include "arena/CellArenaReward.h"
#include "content/DbManager.h"
#include "engine/ContentSizeFitter.h"
#include "engine/Instantiate.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "state/bonus/BonusModel.h"

namespace {

constexpr engine::Vec2 kCellSize{760, 110};

}  // namespace

PopupArenaReward* PopupArenaReward::ShowUp(ArenaType arenaType, int currentRank) {
    auto* popup = ShowPopup<PopupArenaReward>(kTemplatePath);
    if (popup) popup->SetData(arenaType, currentRank);
    return popup;
}

void PopupArenaReward::Awake() {
    BasePopup::Awake();
    if (m_TabCrystalCrown) m_TabCrystalCrown->m_Listener = static_cast<ITabListener*>(this);
    // The template itself must not appear as a row; LoadRewardList switches its copies on one by
    // one.
    if (m_PrefabCellReward) m_PrefabCellReward->SetActive(false);
}

// Picks the row with the smallest limitRank that still covers the rank, so the table needs no
// sorting. With limits 50, 1 and 10, rank 7 gets the row of 10, rank 10 gets it too, and rank 51
// gets null. Of equal limits the first row wins.
std::shared_ptr<RewardArenaModel> PopupArenaReward::RowForRank(
    const std::vector<std::shared_ptr<RewardArenaModel>>& rows, int rank) {
    std::shared_ptr<RewardArenaModel> best;
    for (const auto& row : rows)
        if (row && row->limitRank >= rank && (!best || row->limitRank < best->limitRank)) best = row;
    return best;
}

void PopupArenaReward::SetData(ArenaType arenaType, int currentRank) {
    // Stored before SetTabActive below, because OnTabActive reads m_CurrentRank.
    m_ArenaType = arenaType;
    m_CurrentRank = currentRank;
    if (arenaType == ArenaType::TRIAL_OF_CHAMPION) {
        if (m_GoTabCrystal) m_GoTabCrystal->SetActive(false);
        LoadRewardList(REWARD_SEASON_TRIAL_CHAMP, currentRank);
    } else if (arenaType == ArenaType::CRYSTAL_CROWN) {
        if (m_GoTabCrystal) m_GoTabCrystal->SetActive(true);
        if (m_TabCrystalCrown) m_TabCrystalCrown->SetTabActive(TAB_BUTTON_DAILY_CRYSTAL);
        // Loaded directly, so the daily table appears even when no tab bar is bound. A repeated
        // load refills the same cells and adds none.
        LoadRewardList(REWARD_DAILY_CRYSTAL_CROWN, currentRank);
    }
}

void PopupArenaReward::OnTabActive(int, int buttonTabId) {
    if (buttonTabId == TAB_BUTTON_DAILY_CRYSTAL)
        LoadRewardList(REWARD_DAILY_CRYSTAL_CROWN, m_CurrentRank);
    else if (buttonTabId == TAB_BUTTON_SEASON_CRYSTAL)
        LoadRewardList(REWARD_SEASON_CRYSTAL_CROWN, m_CurrentRank);
}

void PopupArenaReward::LoadRewardList(int kind, int rank) {
    const DbManager& db = DbManager::GetInstance();
    // Points at the database's own table instead of copying it. An unknown kind gives null and
    // leaves the popup as it is.
    const auto* table = kind == REWARD_DAILY_CRYSTAL_CROWN    ? &db.listDailyReward
                        : kind == REWARD_SEASON_CRYSTAL_CROWN ? &db.listSeasonReward
                        : kind == REWARD_SEASON_TRIAL_CHAMP   ? &db.listTrailOfChampionReward
                                                              : nullptr;
    if (!table) return;
    if (m_PrefabCellPossibleReward) {
        const std::string text =
            I2LanguagesHelper::GetTranslationFormat("MSG_POPUP_ARENA_REWARD_DESC", {std::to_string(rank)});
        // Null when the rank lies beyond the last limit; then only the text with the rank is
        // written.
        const auto row = RowForRank(*table, rank);
        if (row && row->bonus)
            m_PrefabCellPossibleReward->SetData(text, *row->bonus);
        else if (m_PrefabCellPossibleReward->m_TextReward)
            m_PrefabCellPossibleReward->m_TextReward->SetText(text);
    }
    if (!m_PrefabCellReward || !m_TransformScrollReward) return;
    // The cell list only grows. After a table of 8 rows, one of 5 creates nothing and the loop
    // below hides cells 5 to 7; going back to 8 shows them again.
    while (m_ListCell.size() < table->size()) {
        engine::SceneObject* copy = engine::Instantiate(*m_PrefabCellReward, m_TransformScrollReward.get());
        auto* cell = copy ? copy->Get<CellArenaReward>() : nullptr;
        // Without this exit a failed copy would repeat forever, since m_ListCell would not grow.
        if (!cell) break;
        m_ListCell.emplace_back(cell);
    }
    // Runs over the cells, not the rows, so that cells left over from a longer table are reached
    // and hidden.
    for (size_t i = 0; i < m_ListCell.size(); ++i) {
        CellArenaReward* cell = m_ListCell[i].get();
        if (!cell) continue;
        // The index test comes first and guards the access to the table. A null row hides the cell
        // at its index and the others keep their rows.
        const bool shown = i < table->size() && (*table)[i];
        cell->sceneObject()->SetActive(shown);
        if (shown) cell->SetData((*table)[i]->rank, (*table)[i]->bonus.get());
    }
}

void PopupArenaReward::RegisterTemplate() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    RegisterDialog<PopupArenaReward>(
        kTemplatePath, {840, 700},
        [](TreeBuilder& b) {
            // The bar and both captions lie under Content/TabCrystal, so switching off
            // m_GoTabCrystal hides them together.
            b.Ref(&PopupArenaReward::m_TabCrystalCrown, "Content/TabCrystal/TabBar")
                .Ref(&PopupArenaReward::m_GoTabCrystal, "Content/TabCrystal")
                .Ref(&PopupArenaReward::m_PrefabCellReward, "Content/CellReward")
                .Ref(&PopupArenaReward::m_PrefabCellPossibleReward, "Content/CellPossibleReward")
                .Ref(&PopupArenaReward::m_TransformScrollReward, "Content/ListReward/Viewport/Content");
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_ARENA_REWARD");
            FrameTemplates::BindCaption(b, "Content/TabCrystal/TabDailyCaption", "MSG_ARENA_TITLE_REWARD");
            FrameTemplates::BindCaption(b, "Content/TabCrystal/TabSeasonCaption", "MSG_ARENA_TITLE_SEASON_REWARD");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupArenaReward::ButtonCloseClick);
        },
        [](TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 320}, {600, 44}, 30);
            ButtonChild(c, "ButtonClose", {390, 320}, {56, 56});
            c.Child("TabCrystal", [](TreeBuilder& tabs) {
                Centred(tabs, {0, 266}, {720, 56});
                // Positions here are relative to TabCrystal. Tabs 300 wide at -160 and 160 leave a
                // gap of 20 and end at 310, inside the bar's half width of 360.
                TabTemplates::TabBarChild(tabs, "Content/TabCrystal/TabBar", {0, 0}, {720, 56}, {300, 50},
                                          {{"TabDaily", TAB_BUTTON_DAILY_CRYSTAL, -160},
                                           {"TabSeason", TAB_BUTTON_SEASON_CRYSTAL, 160}});
                TextChild(tabs, "TabDailyCaption", {-160, 0}, {300, 50}, 22);
                TextChild(tabs, "TabSeasonCaption", {160, 0}, {300, 50}, 22);
            });
            c.Child("CellPossibleReward", [](TreeBuilder& t) {
                Centred(t, {0, 180}, kCellSize);
                CellArenaPossibleReward::Build(t, "Content/CellPossibleReward");
            });
            // The template for the list's rows. It stays outside the scroll content, so the layout
            // group there does not count it as a row.
            c.Child("CellReward", [](TreeBuilder& t) {
                Centred(t, {0, 0}, kCellSize);
                CellArenaReward::Build(t, "Content/CellReward");
            });
            // Centred at -110 and 400 high, the list's top edge is at 90, which leaves 35 below
            // the possible-reward cell, whose lower edge is at 125.
            RevealTemplates::BuildScrollView(
                c, "Content/ListReward", {0, -110}, {kCellSize.x, 400}, RevealTemplates::ScrollAxis::Vertical,
                [](TreeBuilder& content) {
                    // Pinned to the top edge at full width, so a growing list extends downwards.
                    content.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
                    content.Add<engine::VerticalLayoutGroup>(
                        [](engine::VerticalLayoutGroup& layout) { layout.SetSpacing(8); });
                    content.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fit) {
                        // Takes the height from the active rows, so hiding surplus cells also
                        // shortens the scroll range.
                        fit.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                    });
                });
        });
}
