// The top-players panel (rows bound to the list, the countdown and its caption, the cell template
// hidden) and the plain arenas' rival row (own row or challenge, callbacks cleared on each fill).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/ArenaPlayer.h"
#include "arena/CellTopArena.h"
#include "arena/HeroArena.h"
#include "arena/PanelTopArenaPlayer.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/FeedbackFixture.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/timers/TextCountdown.h"
#include "state/context/GameContext.h"

namespace {

// Covers the top-players panel, which binds a list of players to CellTopArena rows and runs a
// countdown, and the rival row, which shows one player and passes clicks on to callbacks. Player
// supplies the records for both, and its user id decides whether the rival row counts as the
// player's own. Callbacks on a rival row have to be set after SetHeroArena, because each fill
// clears them.
std::shared_ptr<ArenaPlayer> Player(int64_t userId, int rank, std::string name) {
    auto player = std::make_shared<ArenaPlayer>(0, 20, userId, std::move(name), 4200, "");
    player->m_Rank = rank;
    player->m_ArenaPoint = 1200;
    return player;
}

class PanelTopArenaPlayerTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        // The panel's rows are CellTopArena cells, so their template is registered along with the
        // panel's own.
        CellTopArena::RegisterTemplate();
        PanelTopArenaPlayer::RegisterTemplate();
        HeroArena::RegisterTemplate();
    }

    template <class T>
    T* Make(const char* path) {
        engine::SceneObject* go = engine::Instantiate(engine::Resources::LoadTemplate(path), canvas);
        return go ? go->Get<T>() : nullptr;
    }
};

TEST_F(PanelTopArenaPlayerTest, ListsThePlayersAndCountsDown) {
    auto* panel = Make<PanelTopArenaPlayer>(PanelTopArenaPlayer::kTemplatePath);
    ASSERT_TRUE(panel);
    RunFrames(1);
    EXPECT_FALSE(panel->m_CellTemplate->activeSelf());
    panel->ShowTopPlayer({Player(1, 1, "Ann"), Player(2, 2, "Bo"), Player(3, 3, "Cy")});
    EXPECT_EQ(panel->m_PoolTopPlayer->adapter.size(), 3u);
    std::vector<std::string> names;
    // The search covers the whole scene, so an exact match of three names also shows that the
    // hidden cell template is not picked up as a row.
    for (CellTopArena* cell : engine::SceneObject::FindAll<CellTopArena>())
        names.push_back(cell->m_TextName->text());
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bo", "Cy"}));

    panel->SetCountDown("Season ends in", 3661);
    EXPECT_EQ(panel->m_TextTitle->text(), "Season ends in");
    EXPECT_EQ(panel->m_TextCountdown->GetTimeLeft(), 3661);
    // Runs slightly more than a second, so that one full tick has surely passed and the second is
    // still far off: 3661 becomes 3660.
    RunFor(1.1f);
    EXPECT_EQ(panel->m_TextCountdown->GetTimeLeft(), 3660);
}

TEST_F(PanelTopArenaPlayerTest, RivalRowMarksTheOwnRowAndHandsTheUserIdToTheFight) {
    // The own row is recognised by this id: the first fill uses 900 and offers the challenge, the
    // second uses 77 and shows the own marker instead.
    GameContext::GetIntance().m_UserId = 77;
    auto* row = Make<HeroArena>(HeroArena::kTemplatePath);
    ASSERT_TRUE(row);
    std::vector<int64_t> fights;
    int heroClicks = 0;

    row->SetHeroArena(Player(900, 4, "<i>Rival</i>"));
    EXPECT_EQ(row->m_TextName->text(), "<i>Rival</i>");
    EXPECT_FALSE(row->m_TextName->richText());
    EXPECT_EQ(row->m_Point->text(), "1200");
    EXPECT_EQ(row->m_TextPower->text(), "4200");
    EXPECT_TRUE(row->m_GoChallenge->activeSelf());
    EXPECT_FALSE(row->m_GoOwn->activeSelf());
    row->Click_Fight();  // no callback yet
    row->cb_FightClick = [&](int64_t id) { fights.push_back(id); };
    row->cb_HeroClick = [&] { ++heroClicks; };
    // The fight callback receives the user id of the player last filled in, 900, and not the rank,
    // 4.
    row->Click_Fight();
    row->Click_Hero();
    EXPECT_EQ(fights, std::vector<int64_t>{900});
    EXPECT_EQ(heroClicks, 1);

    row->SetHeroArena(Player(77, 9, "Me"));
    EXPECT_FALSE(row->m_GoChallenge->activeSelf());
    EXPECT_TRUE(row->m_GoOwn->activeSelf());
    // Both callbacks were set before the second fill, so these clicks must reach nobody and the
    // counts stay at one. Without the clearing, a reused row would still run the handlers set for
    // its previous player.
    row->Click_Fight();
    row->Click_Hero();
    EXPECT_EQ(fights.size(), 1u);
    EXPECT_EQ(heroClicks, 1);

    row->Hide();
    EXPECT_FALSE(row->sceneObject()->activeSelf());
}

}  // namespace
