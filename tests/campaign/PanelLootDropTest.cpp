/*
 * Throws loot coins from a panel on a 1136x640 canvas and checks their bounces, their flight to
 * the collect point and their reuse through the pool. Randomness is scripted before a drop, so the
 * launch speed or the coin count is known, and time passes only through RunFrames and RunFor. The
 * usual path is Throw, which scripts one coin and returns it, then CountBounces, which steps
 * frames until it lies still, then waits measured from that moment. Throw returns the first active
 * coin it finds, so an earlier coin must be back in the pool before the next throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "campaign/CampaignShowTemplates.h"
#include "campaign/ItemLootDrop.h"
#include "campaign/PanelLootDrop.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"

namespace {

class PanelLootDropTest : public engine::testing::EngineFixture {
protected:
    // The templates must be registered before LoadTemplate asks for the panel's own. The canvas
    // resolution matters too: the expected collect point is worked out from half of 1136 and half
    // of 640.
    void SetUp() override {
        EngineFixture::SetUp();
        CampaignShowTemplates::RegisterAll();
        engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
        auto* c = canvas->Add<engine::Canvas>();
        c->SetReferenceResolution({1136, 640});
        c->SetMatch(1);
        panel = engine::Instantiate(engine::Resources::LoadTemplate(PanelLootDrop::kTemplatePath), canvas)
                    ->Get<PanelLootDrop>();
        RunFrames(1);
        // One coin a drop.
        panel->setMinMaxDropItem(1, 2);
    }

    // One coin thrown from (0, 0) (spawned at (0, 100), floor at -20) with the horizontal speed and
    // 300 up.
    ItemLootDrop* Throw(float vx) {
        // The draws are used in this order: horizontal size, side, upward part. The size is given
        // without its sign, and the second draw picks the side: 90 sends the coin left, 10 sends
        // it right. A scripted 200 comes out as an upward speed of 300.
        engine::Random::Script({std::fabs(vx), vx < 0 ? 90.0 : 10.0, 200});
        panel->AddLootDrop({0, 0});
        for (int i = 0; i < panel->sceneObject()->childCount(); ++i) {
            auto* coin = panel->sceneObject()->GetChild(i)->Get<ItemLootDrop>();
            // The panel also has children that are not coins, and idle coins stay among its
            // children, so both the component and the active flag are checked.
            if (coin && coin->sceneObject()->activeSelf()) return coin;
        }
        return nullptr;
    }

    // Frames until the coin lies still; the landings it bounced up from.
    int CountBounces(ItemLootDrop* coin) {
        // A bounce is a frame that rises right after a frame that fell. The landing that stops the
        // coin adds nothing, because no rise follows it. Both coordinates must repeat for the coin
        // to count as still, so the top of an arc, where x still moves, does not end the count.
        // The coin must therefore be in motion when this is called, or the result is 0 at once.
        int bounces = 0;
        engine::Vec2 last = coin->transform()->anchoredPosition();
        bool falling = false;
        for (int frame = 0; frame < 64 * 20; ++frame) {
            RunFrames(1);
            const engine::Vec2 now = coin->transform()->anchoredPosition();
            if (now.x == last.x && now.y == last.y) return bounces;
            if (falling && now.y > last.y) ++bounces;
            falling = now.y < last.y;
            last = now;
        }
        // After 1280 frames the test is marked as failed but still goes on, so the caller gets the
        // count reached so far.
        ADD_FAILURE() << "the coin never stopped";
        return bounces;
    }

    // Points at the component in the scene; the fixture does not delete it.
    PanelLootDrop* panel = nullptr;
};

// Each landing keeps 0.6 of the horizontal launch speed; below 30 the coin stops: 50 -> 30 (bounce),
// 18 (stop); 250 -> 150, 90, 54, 32.4 (bounces), 19.44 (stop).
TEST_F(PanelLootDropTest, ACoinBouncesUntilItsHorizontalSpeedFallsBelow30) {
    // 60 gives 36 (bounce), then 21.6 (stop). 84 sits just over the edge for a second bounce:
    // 50.4, then 30.24, then 18.1 (stop). The pair 250 and -250 shows that the threshold looks at
    // the size of the speed and not at its sign.
    struct Case {
        float vx;
        int bounces;
    } cases[] = {{50, 1}, {250, 4}, {-250, 4}, {60, 1}, {84, 2}};
    for (const Case& c : cases) {
        ItemLootDrop* coin = Throw(c.vx);
        ASSERT_NE(coin, nullptr);
        EXPECT_FLOAT_EQ(coin->m_InitVx, c.vx);
        EXPECT_FLOAT_EQ(coin->m_InitVy, 300);
        EXPECT_EQ(CountBounces(coin), c.bounces) << c.vx;
        EXPECT_LE(coin->transform()->anchoredPosition().y, coin->m_YGround);
        EXPECT_EQ(coin->m_Vx, 0);
        EXPECT_EQ(coin->transform()->anchoredPosition().x > 0, c.vx > 0) << c.vx;
        // Two seconds cover the 0.3 s rest and the 0.95 s until the coin is put away, so the next
        // case starts with no active coin for Throw to mistake for its own.
        RunFor(2);
        EXPECT_FALSE(coin->sceneObject()->activeSelf());
    }
}

// 0.3 s after it stops the coin flies to the collect point in 0.75 s, shrinking, and 0.95 s later rests
// in the pool, from where the next drop takes it.
TEST_F(PanelLootDropTest, AStoppedCoinFliesToTheCollectPointAndBackIntoThePool) {
    const engine::Vec2 collect = panel->GetPointCollect();
    // The template's collect point, in the canvas centre's terms.
    EXPECT_FLOAT_EQ(collect.x, -1036 + 568);
    // The expected point is (-468, 240): half the canvas width is added to x and half its height
    // is taken from y.
    EXPECT_FLOAT_EQ(collect.y, 560 - 320);
    ItemLootDrop* coin = Throw(50);
    CountBounces(coin);
    const engine::Vec2 lying = coin->transform()->anchoredPosition();
    // 0.28 s is just short of the 0.3 s rest, so the coin must not have moved yet.
    RunFor(0.28f);
    EXPECT_EQ(coin->transform()->anchoredPosition().x, lying.x);
    // This brings the time since the stop to 1.09 s: past the arrival at 1.05 s, but before the
    // coin is put away at 1.25 s. That is why it is at the collect point, tiny, and still active.
    RunFor(0.05f + 0.76f);
    EXPECT_NEAR(coin->transform()->anchoredPosition().x, collect.x, 0.01f);
    EXPECT_NEAR(coin->transform()->anchoredPosition().y, collect.y, 0.01f);
    EXPECT_LT(coin->transform()->localScale().x, 0.15f);
    EXPECT_TRUE(coin->sceneObject()->activeSelf());
    // Now at 1.34 s, past the 1.25 s at which it goes inactive and enters the pool.
    RunFor(0.25f);
    EXPECT_FALSE(coin->sceneObject()->activeSelf());
    ASSERT_EQ(panel->m_LstPoolItem.size(), 1u);
    EXPECT_EQ(panel->m_LstPoolItem[0].get(), coin);

    ItemLootDrop* again = Throw(50);
    EXPECT_EQ(again, coin);
    EXPECT_TRUE(panel->m_LstPoolItem.empty());
    // The flight left the coin below 0.15 of its size, so taking it from the pool has to restore
    // the scale or the next drop would be almost invisible.
    EXPECT_FLOAT_EQ(again->transform()->localScale().x, 1);
}

TEST_F(PanelLootDropTest, WithoutTheFlyFlagACoinGoesBackWhereItLies) {
    panel->EnableCollectCoinAfterDrop(false);
    ItemLootDrop* coin = Throw(50);
    CountBounces(coin);
    const engine::Vec2 lying = coin->transform()->anchoredPosition();
    // Just over the 0.3 s rest: with the flight off, the coin is put away at the end of the rest
    // itself.
    RunFor(0.35f);
    EXPECT_FALSE(coin->sceneObject()->activeSelf());
    EXPECT_EQ(coin->transform()->anchoredPosition().x, lying.x);
    EXPECT_EQ(coin->transform()->anchoredPosition().y, lying.y);
}

// Chips show the built-in spirit picture, every other kind the currency atlas's.
TEST_F(PanelLootDropTest, ACoinsPictureFollowsTheLootKind) {
    // Both pictures are called icon_spirit in their own place, so the test compares sprite objects
    // and not names.
    auto atlasSprite = std::make_shared<engine::Sprite>();
    atlasSprite->SetName("icon_spirit");
    auto atlas = std::make_shared<engine::SpriteAtlas>("IconCurrency");
    atlas->Add(atlasSprite);
    engine::Resources::Register("SpriteAtlas/IconCurrency", atlas);
    auto chipSprite = std::make_shared<engine::Sprite>();
    engine::Resources::Register<engine::Sprite>("Images/Common/icon_spirit", chipSprite);
    struct Case {
        ItemLoot kind;
        std::shared_ptr<engine::Sprite> sprite;
    } cases[] = {{ItemLoot::GOLD, atlasSprite},
                 {ItemLoot::SILVER, atlasSprite},
                 {ItemLoot::GOLD_SPIRIT, atlasSprite},
                 {ItemLoot::CHIP, chipSprite}};
    for (const Case& c : cases) {
        panel->SetDropItems(c.kind);
        ItemLootDrop* coin = Throw(100);
        EXPECT_EQ(coin->m_ImageItem->sprite(), c.sprite) << static_cast<int>(c.kind);
        // Long enough for a coin thrown at 100 to bounce twice (60, 36), stop at 21.6 and return
        // to the pool before the next kind is thrown.
        RunFor(6);
    }
}

// A drop throws RandomInt(min, max) coins, one a frame; the pool only grows when every coin is out.
TEST_F(PanelLootDropTest, ADropThrowsItsCountOneCoinAFrameReusingIdleCoins) {
    panel->setMinMaxDropItem(2, 6);
    // The scripted draw is the coin count: 4, inside the range set above.
    engine::Random::Script({4});
    panel->AddLootDrop({0, 0});
    auto active = [&] {
        int n = 0;
        for (int i = 0; i < panel->sceneObject()->childCount(); ++i)
            if (panel->sceneObject()->GetChild(i)->Get<ItemLootDrop>() &&
                panel->sceneObject()->GetChild(i)->activeSelf())
                ++n;
        return n;
    };
    // The first coin leaves within the call itself, and the others follow one on each later frame.
    EXPECT_EQ(active(), 1);
    RunFrames(1);
    EXPECT_EQ(active(), 2);
    // Three frames pass while two coins are still due, so a fifth coin would show up here.
    RunFrames(3);
    EXPECT_EQ(active(), 4);
    RunFor(10);
    EXPECT_EQ(active(), 0);
    EXPECT_EQ(panel->m_LstPoolItem.size(), 4u);
    engine::Random::Script({2});
    panel->AddLootDrop({0, 0});
    RunFrames(2);
    // Four coins were idle and two are out again, so two remain.
    EXPECT_EQ(panel->m_LstPoolItem.size(), 2u);
    int coins = 0;
    for (int i = 0; i < panel->sceneObject()->childCount(); ++i)
        if (panel->sceneObject()->GetChild(i)->Get<ItemLootDrop>()) ++coins;
    // The total of coin objects is still the four of the first drop: the second drop created none.
    EXPECT_EQ(coins, 4);
}

}  // namespace
