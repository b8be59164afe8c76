// The token swap on its built-in template: rates shown cheapest first with their icons, the
// confirmation only for a player holding tokens, the swap request at the row's price, and the reward.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Text.h"
#include "frame/popups/PopupBuyConfirm.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "home/HomeFixture.h"
#include "shop/PopupSpendPelk.h"
#include "state/context/GameContext.h"

namespace {

using hometest::ListBytes;
using hometest::VectorBytes;

class PopupSpendPelkTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        PopupSpendPelk::RegisterTemplate();
        PopupBuyConfirm::RegisterTemplate();
        auto atlas = std::make_shared<engine::SpriteAtlas>(ItemSpendPelk::kAtlas);
        // Icons start at 2 because the rows do: the cheapest rate takes icon_2, the next icon_3.
        // Four are made, one more than the three rates the tests deliver.
        for (int i = 2; i <= 5; ++i) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->SetName("icon_" + std::to_string(i));
            atlas->Add(sprite);
        }
        engine::Resources::Register(std::string("SpriteAtlas/") + ItemSpendPelk::kAtlas, atlas);
        AcceptEveryBatch();
    }
    PopupSpendPelk* OpenWithRates() {
        // Two frames pass between opening and the reply, so the popup has sent its 1002 request
        // before the answer arrives. Each pair is the token price, then the gems given. The rates
        // come in the order 500, 100, 300 so that a missing sort would show.
        PopupSpendPelk* popup = PopupSpendPelk::ShowUp();
        RunFrames(2);
        Deliver(1002, ListBytes({{{500, 60}}, {{100, 10}}, {{300, 35}}}));
        return popup;
    }
    std::vector<ItemSpendPelk*> Rows(PopupSpendPelk* popup) {
        std::vector<ItemSpendPelk*> rows;
        // Children are walked in layout order, so an index into the result is a place on screen.
        // Children without an ItemSpendPelk are skipped. The scene keeps ownership of the rows.
        for (int i = 0; i < popup->m_TransformLayout->childCount(); ++i)
            if (auto* row = popup->m_TransformLayout->GetChild(i)->Get<ItemSpendPelk>()) rows.push_back(row);
        return rows;
    }
};

TEST_F(PopupSpendPelkTest, RatesShowCheapestFirstWithTheirIcons) {
    PopupSpendPelk* popup = OpenWithRates();
    EXPECT_EQ(CountSent(1002), 1);
    const auto rows = Rows(popup);
    // A fatal check, because the loop below uses the row index on the three expected entries.
    ASSERT_EQ(rows.size(), 3u);
    const struct {
        int pelk, gem;
        const char* icon;
    } expected[] = {{100, 10, "icon_2"}, {300, 35, "icon_3"}, {500, 60, "icon_4"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->valuePelk, expected[i].pelk);
        EXPECT_EQ(rows[i]->m_TextPricePelk->text(), std::to_string(expected[i].pelk));
        EXPECT_EQ(rows[i]->m_TextValueGem->text(), std::to_string(expected[i].gem));
        ASSERT_TRUE(rows[i]->m_ImageIconGem->sprite());
        EXPECT_EQ(rows[i]->m_ImageIconGem->sprite()->name(), expected[i].icon);
    }
    // Arrival order is kept beside the ordered one.
    EXPECT_EQ(popup->m_ListSpendData[0].m_PricePelk, 500);
}

TEST_F(PopupSpendPelkTest, WithoutTokensARowDoesNothingWithOneItAsksAndSwapsAtItsPrice) {
    PopupSpendPelk* popup = OpenWithRates();
    GameContext::GetIntance().m_PelkToken = 0;
    // Row 2 is the last after sorting, the rate of 500 tokens, so this same row serves both for a
    // balance of 0 and for a balance of 1.
    Rows(popup)[2]->OnClickSpend();
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupBuyConfirm>(), nullptr);

    // One token is enough to be asked, even for a rate that costs more: the server judges the rest.
    GameContext::GetIntance().m_PelkToken = 1;
    Rows(popup)[2]->OnClickSpend();
    RunFrames(1);
    auto* confirm = engine::SceneObject::FindFirst<PopupBuyConfirm>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->m_TextMessage->text(), "Are you sure to swap it?");
    EXPECT_EQ(confirm->m_TextCost->text(), "500");
    confirm->ButtonOkClick();
    RunFrames(2);
    ASSERT_EQ(SentPayloads(1003).size(), 1u);
    // The request carries one number, the price of the row. Neither the 60 gems nor the player's
    // balance of 1 goes with it.
    EXPECT_EQ(SentPayloads(1003)[0].aLong(), (std::vector<int64_t>{500}));
}

TEST_F(PopupSpendPelkTest, TheSwapsRewardIsAppliedAndShownAndTheRowsStay) {
    PopupSpendPelk* popup = OpenWithRates();
    // The second and fifth numbers, 4 and 870, are the ones found afterwards as the token and gem
    // balances.
    Deliver(1003, VectorBytes({{12, 4, -100, 2, 870, 10}}));
    EXPECT_EQ(GameContext::GetIntance().m_PelkToken, 4);
    EXPECT_EQ(GameContext::GetIntance().m_Gem, 870);
    EXPECT_NE(engine::SceneObject::FindFirst<PopupShowBonusEffect>(), nullptr);
    EXPECT_EQ(Rows(popup).size(), 3u);
    // The count is still the one from opening, so a swap does not ask for the rates again.
    EXPECT_EQ(CountSent(1002), 1);
}

}  // namespace
