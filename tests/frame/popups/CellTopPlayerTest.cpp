// The ranking row cell: its texts, the avatar it passes on, and which rank tag it shows with which
// sprite of the tag table, also when a recycled cell moves between medal and ordinary ranks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "frame/FeedbackFixture.h"
#include "frame/popups/CellTopPlayer.h"
#include "frame/popups/TopPlayer.h"
#include "frame/widgets/SpriteTable.h"
#include "heroes/PlayerAvatar.h"

namespace {

// A tag table whose sprites are named "tag_0" ... "tag_3".
void RegisterTagTable() {
    // The order of the sprites matters: the cell picks them by index, 0 to 2 for ranks 1 to 3 and
    // 3 for any other rank.
    auto table = std::make_shared<SpriteTable>();
    for (int i = 0; i < 4; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->SetName("tag_" + std::to_string(i));
        table->dictSprite.push_back(sprite);
    }
    engine::Resources::Register(CellTopPlayer::kTagRankTablePath, table);
}

std::string SpriteName(const engine::Image& image) {
    return image.sprite() ? image.sprite()->name() : "(none)";
}

// Builds one cell from its registered template under the fixture's canvas, with the tag table in
// place before any SetData.
class CellTopPlayerTest : public FeedbackFixture {
protected:
    void SetUp() override {
        // Must come first, since canvas, the parent of the new cell, belongs to the base fixture.
        FeedbackFixture::SetUp();
        RegisterTagTable();
        CellTopPlayer::RegisterTemplate();
        engine::SceneObject* go =
            engine::Instantiate(engine::Resources::LoadTemplate(CellTopPlayer::kTemplatePath), canvas);
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use cell
        // without checking it.
        ASSERT_TRUE(go);
        cell = go->Get<CellTopPlayer>();
        ASSERT_TRUE(cell);
    }

    CellTopPlayer* cell = nullptr;
};

TEST_F(CellTopPlayerTest, ShowsTheRecordsTextsAndAvatar) {
    // Avatar 4 and level 37 are not shown by the cell itself but handed on to its PlayerAvatar,
    // which is why they are read there.
    cell->SetData(TopPlayer(8, "Mira", 1, 4, 37, "Night Owls", 6, "Gate", "13_3"));
    EXPECT_EQ(cell->m_TextRank->text(), "8");
    EXPECT_EQ(cell->m_TextPlayerName->text(), "Mira");
    EXPECT_EQ(cell->m_TextClanName->text(), "Night Owls");
    EXPECT_EQ(cell->m_TextTopCap->text(), "Gate");
    EXPECT_EQ(cell->m_TextTop->text(), "13_3");
    EXPECT_EQ(cell->m_PlayerAvatar->m_AvatarId, 4);
    EXPECT_EQ(cell->m_PlayerAvatar->m_TextLevel->text(), "37");
    EXPECT_TRUE(cell->m_PlayerAvatar->m_GoTagLevel->activeSelf());
    EXPECT_TRUE(cell->m_PlayerAvatar->m_ImageFrame->sceneObject()->activeSelf());
}

// The record asks for frame 6 as in the test above, yet avatar 10305 hides it, so the avatar id
// decides. Level 0 leaves the level text empty instead of writing "0".
TEST_F(CellTopPlayerTest, HeroHeadAvatarWearsNoFrameAndLevelZeroHidesTheTag) {
    cell->SetData(TopPlayer(2, "Bo", 2, 10305, 0, "", 6, "", ""));
    EXPECT_EQ(cell->m_PlayerAvatar->m_AvatarId, 10305);
    EXPECT_FALSE(cell->m_PlayerAvatar->m_ImageFrame->sceneObject()->activeSelf());
    EXPECT_FALSE(cell->m_PlayerAvatar->m_GoTagLevel->activeSelf());
    EXPECT_EQ(cell->m_PlayerAvatar->m_TextLevel->text(), "");
    EXPECT_EQ(cell->m_TextClanName->text(), "");
}

// Ranks 1 to 3 use the medal image with sprite rank - 1; all others, 0 and negative ones included,
// use the ordinary image with sprite 3. The order of the cases switches between both kinds in each
// direction, so a tag left on by the previous record would be caught.
TEST_F(CellTopPlayerTest, RankPicksTheTagAndItsSprite) {
    struct Case {
        int rank;
        bool medal;
        const char* sprite;
    };
    // One cell takes them in turn, as a recycled list cell does.
    const Case cases[] = {
        {1, true, "tag_0"},  {4, false, "tag_3"}, {2, true, "tag_1"},   {3, true, "tag_2"},
        {0, false, "tag_3"}, {1, true, "tag_0"},  {-1, false, "tag_3"}, {100, false, "tag_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank));
        cell->SetData(TopPlayer(c.rank, "P", 1, 1, 1, "", "", ""));
        EXPECT_EQ(cell->m_TextRank->text(), std::to_string(c.rank));
        const engine::Image& top = *cell->m_ImageTagRankTop;
        const engine::Image& ordinary = *cell->m_ImageTagRank;
        EXPECT_EQ(top.sceneObject()->activeSelf(), c.medal);
        EXPECT_EQ(ordinary.sceneObject()->activeSelf(), !c.medal);
        // Only the visible image is compared; the hidden one may still hold the sprite of an
        // earlier record.
        EXPECT_EQ(SpriteName(c.medal ? top : ordinary), c.sprite);
    }
}

TEST(TopPlayerTest, DefaultsAndTheConstructorWithoutAFrame) {
    const TopPlayer none;
    EXPECT_EQ(none.m_Rank, 1);
    EXPECT_EQ(none.m_PlayerAvatarId, 1);
    EXPECT_EQ(none.m_PlayerLevel, 1);
    EXPECT_EQ(none.m_TypeAvatar, 0);
    EXPECT_EQ(none.m_AvatarFrameId, 0);
    // The shorter constructor must equal the full one with frame id 0.
    EXPECT_EQ(TopPlayer(3, "A", 1, 2, 9, "G", "cap", "v"), TopPlayer(3, "A", 1, 2, 9, "G", 0, "cap", "v"));
}

}  // namespace
