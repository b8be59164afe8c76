// The arena top-list row: medal and background by place, the tier badge by arena type with its
// scale, hidden points, player text kept plain, the avatar's toast, and a reused row keeping its badge.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arena/ArenaPlayer.h"
#include "arena/ArenaTierFixture.h"
#include "arena/CellTopArena.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/FeedbackFixture.h"
#include "frame/ScreenBoxes.h"
#include "frame/popups/Toast.h"
#include "heroes/PlayerAvatar.h"

namespace {

// Drives one arena top-list row through SetData and reads back its texts, sprites, badge scale and
// active flags. Player supplies the record, with rank and points varied from test to test, while
// the fixture loads the tiers, atlases and sprite tables and then instantiates the row. Several
// tests fill the same row more than once, and some expectations rest on what an earlier fill left
// behind, so the order of those calls matters.
std::shared_ptr<ArenaPlayer> Player(int rank, int points, std::string name = "Mira") {
    auto player = std::make_shared<ArenaPlayer>(4, 37, 900, std::move(name), 1234567, "Owls");
    player->m_Rank = rank;
    player->m_ArenaPoint = points;
    player->m_ArenaPointCaption = "Points";
    return player;
}

class CellTopArenaTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        arenatest::LoadTiers();
        atlases.Install();
        // The prefixes return in the sprite names that the tests expect: tag_0 is the medal for
        // place 1 and cell_0 its background.
        arenatest::RegisterSpriteTable(CellTopArena::kTagRankTablePath, "tag_");
        arenatest::RegisterSpriteTable(CellTopArena::kCellRankTablePath, "cell_");
        Toast::RegisterTemplate();
        CellTopArena::RegisterTemplate();
        engine::SceneObject* go =
            engine::Instantiate(engine::Resources::LoadTemplate(CellTopArena::kTemplatePath), canvas);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the cell
        // pointer without checking it again.
        ASSERT_TRUE(go);
        cell = go->Get<CellTopArena>();
        ASSERT_TRUE(cell);
    }

    arenatest::BadgeAtlases atlases;
    CellTopArena* cell = nullptr;
};

TEST_F(CellTopArenaTest, MedalAndBackgroundByPlace) {
    struct Case {
        int rank;
        bool medal;
        const char* medalSprite;
        const char* background;
    };
    // The sprite number is the place minus one, so place 2 takes tag_1 and cell_1. From place 4 on
    // there is no medal and the background stays at cell_3, however far down the list the player
    // is; 250 covers that.
    const Case cases[] = {
        {1, true, "tag_0", "cell_0"},  {2, true, "tag_1", "cell_1"},    {3, true, "tag_2", "cell_2"},
        {4, false, nullptr, "cell_3"}, {250, false, nullptr, "cell_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        cell->SetData(Player(c.rank, 1500), ArenaType::CRYSTAL_CROWN);
        EXPECT_EQ(cell->m_TextRank->text(), std::to_string(c.rank));
        EXPECT_EQ(cell->m_ImageTopRank->sceneObject()->activeSelf(), c.medal);
        // medalSprite is null for places without a medal, so the names are compared only where one
        // is expected.
        if (c.medal) {
            EXPECT_EQ(arenatest::SpriteName(*cell->m_ImageTopRank), c.medalSprite);
        }
        EXPECT_EQ(arenatest::SpriteName(*cell->m_ImageCell), c.background);
    }
}

TEST_F(CellTopArenaTest, BadgeByArenaTypeAndScale) {
    struct Case {
        ArenaType type;
        int rank;
        int points;
        const char* badge;
        float scale;
    };
    // In the Crystal Crown a high place outweighs the points: 2500 points at place 5 give rank_2,
    // while the same points at place 22 give rank_3 in the reuse test below. The trial takes its
    // badge from another atlas and shows it at a smaller scale. The last case also sets the badge
    // that the loop after this one expects to find unchanged.
    const Case cases[] = {
        {ArenaType::CRYSTAL_CROWN, 1, 5000, "HeroInfo2/rank_1", 0.7f},
        {ArenaType::CRYSTAL_CROWN, 5, 2500, "HeroInfo2/rank_2", 0.7f},
        {ArenaType::TRIAL_OF_CHAMPION, 20, 1500, "ArenaNewbie/rank_4", 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        cell->SetData(Player(c.rank, c.points), c.type);
        EXPECT_TRUE(cell->m_ImageRank->sceneObject()->activeSelf());
        EXPECT_EQ(atlases.Of(*cell->m_ImageRank), c.badge);
        EXPECT_FLOAT_EQ(cell->m_ImageRank->transform()->localScale().x, c.scale);
    }
    // The league and the newbie arenas leave the badge as it was.
    for (ArenaType other : {ArenaType::ALL_STARS_LEAGUE, ArenaType::CRYSTAL_CROWN_NEWBIE}) {
        // Place 1 with 5000 points earns rank_1 in the Crystal Crown, so a badge still at rank_4
        // shows that these types did not touch it.
        cell->SetData(Player(1, 5000), other);
        EXPECT_EQ(atlases.Of(*cell->m_ImageRank), "ArenaNewbie/rank_4");
    }
}

TEST_F(CellTopArenaTest, ReusedRowKeepsItsBadgeUntilATierHoldsThePoints) {
    cell->SetData(Player(20, 1500), ArenaType::CRYSTAL_CROWN);
    ASSERT_EQ(atlases.Of(*cell->m_ImageRank), "HeroInfo2/rank_4");
    // 500 points: a tier from 0 hides the badge and keeps the path.
    cell->SetData(Player(21, 500), ArenaType::CRYSTAL_CROWN);
    EXPECT_FALSE(cell->m_ImageRank->sceneObject()->activeSelf());
    EXPECT_EQ(cell->pathIcon, "rank_4");
    // The badge is inactive at this point, so the fill has to switch it on again as well as change
    // the sprite; swapping the sprite alone would leave it invisible.
    cell->SetData(Player(22, 2500), ArenaType::CRYSTAL_CROWN);
    EXPECT_TRUE(cell->m_ImageRank->sceneObject()->activeSelf());
    EXPECT_EQ(atlases.Of(*cell->m_ImageRank), "HeroInfo2/rank_3");
}

TEST_F(CellTopArenaTest, TextsPointsAndCaption) {
    cell->SetData(Player(9, 25000, "<color=red>Mira</color>"), ArenaType::CRYSTAL_CROWN);
    // The tags must appear letter for letter. With rich text off, a player's name cannot style the
    // row.
    EXPECT_EQ(cell->m_TextName->text(), "<color=red>Mira</color>");
    EXPECT_FALSE(cell->m_TextName->richText());
    // Long numbers are shortened for display: the power 1234567 set in Player reads 1.23M, and
    // 25000 points read 25K.
    EXPECT_EQ(cell->m_TextPower->text(), "1.23M");
    EXPECT_EQ(cell->m_TextPoint->text(), "25K");
    EXPECT_TRUE(cell->m_TextPointCaption->sceneObject()->activeSelf());
    EXPECT_EQ(cell->m_TextPointCaption->text(), "Points");

    // This fill with -1 points hides the caption but does not write the point text, so the 25K
    // expected below is left over from the first fill.
    cell->SetData(Player(10, -1), ArenaType::ALL_STARS_LEAGUE);
    EXPECT_FALSE(cell->m_TextPointCaption->sceneObject()->activeSelf());
    EXPECT_EQ(cell->m_TextPoint->text(), "25K");
}

// At the wide lists' width and at the ladder's 520, every piece of the row lies within the row and
// the pieces of one line stand apart.
TEST_F(CellTopArenaTest, ThePiecesLieWithinTheRowAtEitherWidth) {
    for (float width : {680.f, 520.f}) {
        SCOPED_TRACE(width);
        cell->transform()->SetSizeDelta({width, 104});
        // A frame runs between the resize and the measuring, so the boxes are read after the
        // layout has had a chance to follow the new width.
        RunFrames(1);
        const screenboxes::Box row = screenboxes::BoxOf(*cell->sceneObject());
        std::vector<std::pair<std::string, screenboxes::Box>> line;
        for (const char* piece : {"ImageTopRank", "PlayerAvatar", "TextName", "TextPoint", "ImageRank"}) {
            engine::SceneObject* o = cell->sceneObject()->FindChild(piece);
            // Has to be fatal, because the next statement dereferences the pointer.
            ASSERT_NE(o, nullptr) << piece;
            const screenboxes::Box box = screenboxes::BoxOf(*o);
            EXPECT_TRUE(box.left >= row.left && box.right <= row.right)
                << piece << " " << box << " in " << row;
            line.emplace_back(piece, box);
        }
        EXPECT_EQ(screenboxes::Faults(line), std::vector<std::string>{});
    }
}

TEST_F(CellTopArenaTest, AvatarClickShowsTheNoProfileToast) {
    cell->SetData(Player(2, 1500), ArenaType::CRYSTAL_CROWN);
    // The avatar id is the first constructor argument in Player.
    EXPECT_EQ(cell->m_PlayerAvatar->m_AvatarId, 4);
    // The count is compared with its value before the click, so the check does not depend on the
    // counter starting at zero.
    const int before = Toast::ShownCount();
    cell->m_PlayerAvatar->OnClick();
    EXPECT_EQ(Toast::ShownCount(), before + 1);
    EXPECT_EQ(Toast::LastText(), "This mode can't view player information!");
}

}  // namespace
