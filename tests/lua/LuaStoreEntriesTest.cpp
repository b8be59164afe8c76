// The store's entry points as scripts reach them: the operator and level checks, the top-up chooser
// with script callbacks, the token packs and the first-purchase offer; the store's purchase itself is
// not among them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/SceneObject.h"
#include "frame/TestWords.h"
#include "frame/base/FrameTemplates.h"
#include "lua/LuaBehaviour.h"
#include "lua/LuaEnv.h"
#include "lua/LuaTestSupport.h"
#include "shop/store/PanelStore.h"
#include "shop/store/PopupBenefitPelk.h"
#include "shop/store/PopupFirstPurchase.h"
#include "shop/store/PopupNap.h"
#include "shop/store/StoreTemplates.h"
#include "state/DbFixture.h"
#include "state/cells/GameItem.h"
#include "state/context/GameContext.h"

namespace {

// Registers the frame, item and store templates and sets up a canvas first, so that a script's
// call can bring up a real pop-up. Results come back as printed lines in the log.
class LuaStoreEntriesTest : public luatest::LuaFixture {
protected:
    void SetUp() override {
        LuaFixture::SetUp();
        FrameTemplates::RegisterAll();
        GameItem::RegisterTemplate();
        StoreTemplates::RegisterAll();
        engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::GraphicRaycaster>();
        // The list is in lower case while the script asks with a capital letter, so the match has
        // to ignore case.
        UseWords({{PanelStore::kKeyVnOperators, "viettel,mobifone"}});
        dbfixture::AddConsumable(1000, "Gem");
    }
    void Run(const std::string& text) { LuaBehaviour::luaEnv()->Run(text, "store"); }
};

TEST_F(LuaStoreEntriesTest, ScriptsReachTheStoresEntryPoints) {
    // The order matters: the Web entry is second, and its value is the link that the script's
    // second callback receives.
    GameContext::GetIntance().listShowBuyIAP = {{"Card", "0"}, {"Web", "https://pay.test"}};
    Run("print('vn ' .. tostring(PanelStore.isVnOperator('Viettel')) .. ' ' .. "
        "tostring(PanelStore.isVnOperator('Other')))\n"
        "print('gate ' .. tostring(PanelStore.checkConditionPurchase()))\n"
        "local nap = PopupNap.ShowYoursefl(function() print('nap iap') end, function(link) print('nap ' .. "
        "link) end)\n"
        "print('nap shown ' .. tostring(nap ~= nil))\n"
        "print('pelk shown ' .. tostring(PopupBenefitPelk.ShowUp() ~= nil))\n"
        "print('offer shown ' .. tostring(PopupFirstPurchase.ShowUp({'[2, 10]', '[2, 20]', '[2, 30]'}) ~= "
        "nil))");
    EXPECT_TRUE(log.Contains("vn true false"));
    EXPECT_TRUE(log.Contains("gate true"));
    EXPECT_TRUE(log.Contains("nap shown true"));
    EXPECT_TRUE(log.Contains("pelk shown true"));
    EXPECT_TRUE(log.Contains("offer shown true"));
    auto* nap = engine::SceneObject::FindFirst<PopupNap>();
    ASSERT_NE(nap, nullptr);
    // Child 1 is the second entry, Web. Clicking it runs the Lua function with that entry's link,
    // which shows that the callback outlives the script run that passed it.
    nap->parent->GetChild(1)->Get<ItemNap>()->BuyClick();
    EXPECT_TRUE(log.Contains("nap https://pay.test"));
    auto* offer = engine::SceneObject::FindFirst<PopupFirstPurchase>();
    ASSERT_NE(offer, nullptr);
    // The third string, '[2, 30]', is one reward and not two numbers to list separately, so the
    // third list has one element.
    EXPECT_EQ(offer->m_ListReward3.size(), 1u);
}

TEST_F(LuaStoreEntriesTest, ThePurchaseItselfIsNoEntryPoint) {
    // Reading a member that is not exposed gives nil in Lua without an error, so the script runs
    // to its end and prints one nil for each name.
    Run("print('buy ' .. tostring(PanelStore.buyIAP) .. ' ' .. tostring(PanelStore.itemIAPClick) .. ' ' .. "
        "tostring(PopupBenefitPelk.BuyProductID))");
    EXPECT_TRUE(log.Contains("buy nil nil nil"));
}

}  // namespace
