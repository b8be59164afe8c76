/*
 * Checks what the character and the trap ask of physics and how they react to the answer. The
 * physics object replies through a function set by the test and records each query, so a touch is
 * declared rather than arranged by geometry. A test opens the field, taps to begin play, sets the
 * answer and runs frames; the game state and the surviving objects then show the reaction. The
 * marker grid test stands apart and needs no physics answers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SaveDogTestSupport.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture2D.h"
#include "lua/savedog/CheckCollision.h"
#include "lua/savedog/MapGameSaveDog.h"
#include "lua/savedog/MapHandle.h"
#include "lua/savedog/TrapCheckCollision.h"

namespace {

using savedogtest::Query;

class CheckCollisionTest : public savedogtest::SaveDogFixture {};

// The layer of the touched object, and whether touching it ends the level.
struct LayerCase {
    int layer;
    bool endsLevel;
};

class CharacterHitTest : public CheckCollisionTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(CharacterHitTest, EndsTheLevelOnEnemiesAndHazardsOnly) {
    const LayerCase c = GetParam();
    GameSaveDogControll* game = OpenField();
    Tap();
    engine::Collider2D* thing = Thing("Thing", c.layer);
    // Only circle queries find the thing, so the trap's box query cannot influence the outcome.
    physics->answer = [thing](const Query& q) { return q.kind == Query::Circle ? thing : nullptr; };
    RunFrames(1);
    EXPECT_EQ(State(), c.endsLevel ? GameSaveDogState::done : GameSaveDogState::onPlayIdle) << c.layer;
    // The character's test: its circle enlarged by 5 %, without direction or distance, on 5 and 15.
    engine::SceneObject* character = game->target.get();
    bool found = false;
    // Other circle queries may be on record as well; the character's is recognised by its mask and
    // its centre.
    for (const Query& q : physics->Of(Query::Circle))
        if (q.mask == CheckCollision::kHitLayers && q.a == character->transform()->position().xy()) {
            found = true;
            EXPECT_NEAR(q.size, 0.4f * 1.05f, 1e-6f);
            EXPECT_EQ(q.b, engine::Vec2{});
            EXPECT_EQ(q.angle, 0);
        }
    EXPECT_TRUE(found);
    // Layers 5 and 15 as bits: 32 + 32768 = 32800.
    EXPECT_EQ(CheckCollision::kHitLayers, 32800u);
}

INSTANTIATE_TEST_SUITE_P(Layers, CharacterHitTest,
                         ::testing::Values(LayerCase{5, true}, LayerCase{15, true}, LayerCase{12, false},
                                           LayerCase{0, false},
                                           LayerCase{SaveDogTemplates::kCharacterLayer, false}));

TEST_F(CheckCollisionTest, TrapDestroysEnemiesNotTheCharacter) {
    GameSaveDogControll* game = OpenField();
    Tap();
    engine::SceneObject* trap = engine::SceneObject::Find("Trap");
    ASSERT_TRUE(trap);
    engine::Collider2D* enemy = Thing("Enemy", 5);
    engine::Collider2D* character = game->target->Get<engine::Collider2D>();
    engine::Collider2D* touching = character;
    // touching is captured by reference, so the test changes what the trap meets by assigning the
    // variable.
    physics->answer = [&touching](const Query& q) { return q.kind == Query::Box ? touching : nullptr; };
    RunFrames(2);
    EXPECT_TRUE(game->target);
    EXPECT_EQ(State(), GameSaveDogState::onPlayIdle);
    touching = enemy;
    // Taken before the frame that destroys the enemy: the Ref turns false afterwards, whereas the
    // raw pointer could no longer be used.
    engine::Ref<engine::SceneObject> gone(enemy->sceneObject());
    RunFrames(1);
    // The enemy's collider is gone with its object, so the answer must stop returning it before
    // another query runs.
    touching = nullptr;
    EXPECT_FALSE(gone);
    // The trap's box: its bounds enlarged by 2.5 %, turned as the trap, against layer 5.
    const Query q = physics->Of(Query::Box).back();
    EXPECT_EQ(q.mask, 32u);
    EXPECT_NEAR(q.angle, 20, 1e-3f);
    auto* box = trap->Get<engine::BoxCollider2D>();
    EXPECT_NEAR(q.size, box->bounds().width * 1.025f, 1e-4f);
    EXPECT_NEAR(q.a.x, box->bounds().center().x, 1e-4f);
}

TEST_F(CheckCollisionTest, MapHandleLaysMarkersWithDistinctKeys) {
    auto tex = std::make_shared<engine::Texture2D>(4, 4);
    tex->SetPixels32(std::vector<engine::Color32>(16));
    tex->Apply();
    engine::Templates::Register("Test/Marker", [](engine::TreeBuilder& b) { b.Add<MapGameSaveDog>(); });
    engine::SceneObject* map = engine::SceneObject::Create("Map");
    map->SetActive(false);
    // 4 pixels at 0.8 pixels per unit make the picture 5 units wide and high; the zero pivot puts
    // its corner at the origin, so the cells count up from 0.
    map->Add<engine::SpriteRenderer>()->SetSprite(engine::Sprite::Create(tex, {0, 0, 4, 4}, {0, 0}, 0.8f));
    auto* handle = map->Add<MapHandle>();
    handle->xxx = engine::Templates::Find("Test/Marker");
    map->SetActive(true);
    RunFrames(1);
    // 51 x 26 cells: keys "i_j" never coincide ("1_11" and "11_1").
    EXPECT_EQ(handle->mapDic.size(), 1326u);
    EXPECT_TRUE(handle->mapDic.count("1_11"));
    EXPECT_TRUE(handle->mapDic.count("11_1"));
    EXPECT_TRUE(handle->mapDic.count("50_25"));
    auto markers = engine::SceneObject::FindAll<MapGameSaveDog>();
    ASSERT_EQ(markers.size(), 1326u);
    // The picture is 5 x 5 units: columns 0.1 apart, rows 0.2 apart.
    std::set<std::pair<int, int>> cells;
    for (auto* m : markers) {
        const engine::Vec3 p = m->transform()->position();
        // Positions are rounded to column and row numbers, so a small float error does not matter:
        // x = 0.3 gives column 3. As many distinct pairs as markers means that no two share a
        // cell.
        cells.insert({static_cast<int>(std::lround(p.x / 0.1f)), static_cast<int>(std::lround(p.y / 0.2f))});
    }
    EXPECT_EQ(cells.size(), 1326u);
}

}  // namespace
