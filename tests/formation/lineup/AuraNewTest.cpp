// Team auras: the tier of a team as one table, the faction row, the information popup opened twice
// from the same box, and the UI bus event 27 closing every aura popup.
#include <gtest/gtest.h>

#include "battle/ui/BoxAuraInBattle.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "formation/lineup/AuraNew.h"
#include "formation/lineup/PopupInformationAuraNew.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "home/HomeFixture.h"

namespace {

using F = HeroFaction;

// Row does not follow from the aura alone: an aura of 4 gives row 2 for two Light, two Dark and
// two Forest, but row 1 for four Shadow, one Dark and one Abyss. Row -1 means that no row applies.
struct TierCase {
    const char* name;
    std::vector<HeroFaction> team;
    int aura;
    int row;
};

class AuraTierTest : public ::testing::TestWithParam<TierCase> {};

// Light heroes join the largest group of another faction: one Light plus five Abyss is 6, and six
// different factions give 1 + 1 = 2. Light heroes on their own count once, so six of them are 6
// and not 12.
TEST_P(AuraTierTest, TheLargestGroupPlusEveryLightHeroGivesTheRow) {
    const TierCase& c = GetParam();
    EXPECT_EQ(PopupInformationAuraNew::AuraOf(c.team), c.aura);
    EXPECT_EQ(PopupInformationAuraNew::RowOf(c.team), c.row);
}

// The lambda turns each case's name into the test's name, so names must be unique and hold only
// letters, digits or underscores, or gtest rejects them.
INSTANTIATE_TEST_SUITE_P(
    Teams, AuraTierTest,
    ::testing::Values(
        TierCase{"ThreeDarkThreeForest", {F::DARK, F::DARK, F::DARK, F::FOREST, F::FOREST, F::FOREST}, 3, 0},
        TierCase{
            "TwoLightTwoDarkTwoForest", {F::LIGHT, F::LIGHT, F::DARK, F::DARK, F::FOREST, F::FOREST}, 4, 2},
        TierCase{"FourShadowOneDarkOneAbyss",
                 {F::SHADOW, F::SHADOW, F::SHADOW, F::SHADOW, F::DARK, F::ABYSS},
                 4,
                 1},
        TierCase{"OneLightFiveAbyss", {F::LIGHT, F::ABYSS, F::ABYSS, F::ABYSS, F::ABYSS, F::ABYSS}, 6, 4},
        TierCase{"SixLight", {F::LIGHT, F::LIGHT, F::LIGHT, F::LIGHT, F::LIGHT, F::LIGHT}, 6, 4},
        TierCase{"SixFactions", {F::DARK, F::LIGHT, F::SHADOW, F::FORTRESS, F::FOREST, F::ABYSS}, 2, -1},
        TierCase{"FiveDark", {F::DARK, F::DARK, F::DARK, F::DARK, F::DARK}, 5, 3},
        TierCase{"ThreeLightAlone", {F::LIGHT, F::LIGHT, F::LIGHT}, 3, 0}, TierCase{"Nobody", {}, 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

class AuraBoxTest : public hometest::HomeFixture {
protected:
    // The base set-up runs first because the box is parented to its canvas, and the popup's
    // template is registered before a test can open it. The box starts with an empty team and an
    // aura of 0.
    void SetUp() override {
        HomeFixture::SetUp();
        PopupInformationAuraNew::RegisterTemplate();
        engine::SceneObject* go = engine::SceneObject::CreateUi("TeamAura", canvas);
        m_Box = go->Add<AuraNew>();
        for (int i = 0; i < 6; ++i) {
            engine::SceneObject* icon = engine::SceneObject::CreateUi("Icon" + std::to_string(i), go);
            // Icons are appended in slot order, so entry i of Icons() answers for hero slot i.
            m_Box->lstFaction.emplace_back(icon->Add<engine::Image>());
        }
        m_Box->SetData({}, 0);
    }
    // Reads each icon object's own active flag, not whether its parents are active too, and keeps
    // the order of the list.
    std::vector<bool> Icons(const std::vector<engine::Ref<engine::Image>>& icons) const {
        std::vector<bool> shown;
        for (const auto& icon : icons) shown.push_back(icon->sceneObject()->activeSelf());
        return shown;
    }
    // The highlighted rows of the open popup.
    std::vector<int> Highlighted(PopupInformationAuraNew* popup) const {
        std::vector<int> rows;
        for (size_t i = 0; i < popup->lstContent.size(); ++i) {
            // Only red and green are compared, so a row whose colour differs from kHighlight just
            // in blue or alpha still counts as highlighted.
            const engine::Color c = popup->lstContent[i]->Get<engine::Text>()->color();
            if (c.r == PopupInformationAuraNew::kHighlight.r && c.g == PopupInformationAuraNew::kHighlight.g)
                rows.push_back(static_cast<int>(i));
        }
        return rows;
    }

    AuraNew* m_Box = nullptr;
};

TEST_F(AuraBoxTest, EmptySlotsShowNoIconAndAnAllEmptyTeamHighlightsNothing) {
    // Three Dark plus one Light make the aura of 4 passed here; UNKNOWN marks an empty slot. The
    // gaps must stay at slots 1 and 4 instead of the icons closing up.
    m_Box->SetData({F::DARK, F::UNKNOWN, F::DARK, F::DARK, F::UNKNOWN, F::LIGHT}, 4);
    EXPECT_EQ(Icons(m_Box->lstFaction), (std::vector<bool>{true, false, true, true, false, true}));
    m_Box->SetData(std::vector<HeroFaction>(6, F::UNKNOWN), 0);
    EXPECT_EQ(Icons(m_Box->lstFaction), std::vector<bool>(6, false));
    m_Box->OnClickInformationNewAura();
    RunFrames(2);
    auto* popup = engine::SceneObject::FindFirst<PopupInformationAuraNew>();
    ASSERT_NE(popup, nullptr);
    // Five rows match the indexes 0 to 4 of the tier table. They are listed even when the aura is
    // 0 and none of them is lit.
    EXPECT_EQ(popup->lstContent.size(), 5u);
    EXPECT_TRUE(Highlighted(popup).empty());
}

TEST_F(AuraBoxTest, ASecondOpeningFromTheSameBoxShowsTheSameGaps) {
    const std::vector<HeroFaction> team = {F::DARK, F::UNKNOWN, F::DARK, F::DARK, F::DARK, F::DARK};
    m_Box->SetData(team, 5);
    // Both passes start from the same box with no new SetData, so anything the first opening
    // changed in the shared team would show up in the second.
    for (int opening = 0; opening < 2; ++opening) {
        m_Box->OnClickInformationNewAura();
        RunFrames(2);
        auto* popup = engine::SceneObject::FindFirst<PopupInformationAuraNew>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Icons(popup->m_AuraNew->lstFaction),
                  (std::vector<bool>{true, false, true, true, true, true}))
            << opening;
        // Five Dark heroes give an aura of 5, which is row 3; the empty slot adds nothing.
        EXPECT_EQ(Highlighted(popup), (std::vector<int>{3})) << opening;
        EXPECT_EQ(m_Box->lstHeroFaction, team);
        // Removed at once, so that FindFirst in the second pass can't return the popup of the
        // first.
        engine::DestroyImmediate(popup->sceneObject());
    }
}

TEST_F(AuraBoxTest, EventTwentySevenClosesEveryAuraPopupWhicheverBoxOpenedIt) {
    engine::SceneObject* battleGo = engine::SceneObject::CreateUi("BattleAura", canvas);
    auto* battle = battleGo->Add<BoxAuraInBattle>();
    // This box gets no icon images, since the test needs only its data and its click.
    battle->SetData({1, 1, 1, 999, 5, 5}, 5);
    m_Box->SetData({F::LIGHT, F::LIGHT, F::LIGHT}, 3);
    m_Box->OnClickInformationNewAura();
    battle->OnClickInformationNewAura();
    RunFrames(2);
    // Each box opens a popup of its own; the second opening neither reuses nor closes the first.
    EXPECT_EQ(engine::SceneObject::FindAll<PopupInformationAuraNew>().size(), 2u);
    // The control step: another event on the same bus must leave both popups open, which shows
    // that they react to the id and not to just any event.
    R7UIEventController::Instance().SendR7Event(R7EventId::AURA_NEW);
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindAll<PopupInformationAuraNew>().size(), 2u);
    R7UIEventController::Instance().SendR7Event(R7EventId::CLOSE_AURA_NEW);
    RunFrames(1);
    EXPECT_TRUE(engine::SceneObject::FindAll<PopupInformationAuraNew>().empty());
}

TEST_F(AuraBoxTest, TheBattleBoxKeepsItsNumbersAndDrawsItsIcons) {
    engine::SceneObject* go = engine::SceneObject::CreateUi("BattleAura", canvas);
    auto* battle = go->Add<BoxAuraInBattle>();
    for (int i = 0; i < 6; ++i)
        battle->lstFaction.emplace_back(
            engine::SceneObject::CreateUi("Icon" + std::to_string(i), go)->Add<engine::Image>());
    battle->SetData({2, 999, 6, 7, 3, 4}, 4);
    EXPECT_TRUE(battle->HasData());
    EXPECT_EQ(battle->count(), 4);
    // The box keeps the raw number 999 instead of mapping it to a faction value, although the icon
    // of that slot is hidden.
    EXPECT_EQ(battle->factions()[1], 999);
    // 7 is no faction: hidden like an empty slot.
    EXPECT_EQ(Icons(battle->lstFaction), (std::vector<bool>{true, false, true, false, true, true}));
}

TEST_F(AuraBoxTest, ClosingRunsTheCallback) {
    PopupInformationAuraNew* popup = PopupInformationAuraNew::ShowPopup({F::DARK}, 1);
    ASSERT_NE(popup, nullptr);
    int closed = 0;
    // The callback is set after ShowPopup returns and captures a local by reference, so the popup
    // has to close while this test body is still running.
    popup->callback = [&] { ++closed; };
    RunFrames(2);
    ASSERT_TRUE(Click("Content/ButtonClose"));
    // The count is read only after this wait, so the callback may come at any point of the close,
    // but it must come exactly once.
    RunFor(0.5f);
    EXPECT_EQ(closed, 1);
}

}  // namespace
