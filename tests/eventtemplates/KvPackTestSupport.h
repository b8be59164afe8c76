/*
 * Carries a pack test from the detail's text to the payment. Pack and Detail compose the JSON a
 * test replies with, Press clicks the button, and the recorder keeps the order and its callback
 * until the test calls it. A pack's price picks the store product: 20 leads to kestrow.pack.20,
 * whose localized price becomes the button's caption.
 */
#pragma once
// The pack panels over their templates: the reward fixture with the banner, the pack panels, the
// Pelk-token popup, three store products and a recording publisher payment that tests answer for.
#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/KvRewardTestSupport.h"
#include "frame/popups/Toast.h"
#include "platform/PublisherPayment.h"
#include "shop/ItemIAPModel.h"
#include "shop/PopupSpendPelk.h"
#include "state/cells/GameItem.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemVipExp.h"
#include "events/EventTestSupport.h"

namespace kvpacktest {

class PackFixture : public kvrewardtest::RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        KvEventTemplates::RegisterHost();
        KvEventTemplates::RegisterPackPanels();
        PopupSpendPelk::RegisterTemplate();
        eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GOLD, ItemConsumable::ITEM_KEY_GEM});
        UseWords({{"LBL_LIMIT_BUY", "Limit"}, {"LBL_OUT_OF_STOCK", "Out of stock"}});
        // Packs exist for prices 20 and 5 only. Tests use another price, such as 77, for a pack
        // without a product, so adding products here can change their meaning.
        const struct {
            const char* id;
            int type;
            const char* price;
        } products[] = {{"kestrow.pack.20", 0, "$19.99"}, {"kestrow.pack.5", 0, "$4.99"}, {"kestrow.mc.10", 1, "$9.99"}};
        DbManager& db = DbManager::GetInstance();
        for (const auto& p : products) {
            auto iap = std::make_shared<ItemIAPModel>();
            iap->productID = p.id;
            iap->typeItem = p.type;
            iap->m_StrLocalizedPrice = p.price;
            db.m_ListItemIAP.push_back(iap);
            // Each product is entered twice, as a model with its price and as an active id.
            db.m_ListActiveIapProducts.push_back(p.id);
        }
        db.m_PrefixPackProductId = "kestrow.pack";
        db.m_PrefixMonthProductId = "kestrow.mc";
        // The fixture and the global slot share one recorder, so tests can read the calls the
        // panels make.
        payment = std::make_shared<platform::RecordingPublisherPayment>();
        platform::PublisherPayment::Set(payment);
    }
    void TearDown() override {
        // Takes the recorder out of the global slot, so that later tests do not pay into it.
        platform::PublisherPayment::Set(nullptr);
        RewardFixture::TearDown();
    }

    // A pack of a detail's "packBuyingList".
    static std::string Pack(int id, int quantity, int price, int vipExp = 0, const std::string& item = "[2,120,1,500]",
                            const std::string& data = "pack=1&kind=a b") {
        // The texts are pasted in unescaped, so a quote or backslash in data or item would break
        // the JSON. The item list is sent as a string, not as an array.
        return R"({"id":)" + std::to_string(id) + R"(,"quantity":)" + std::to_string(quantity) + R"(,"price":)" +
               std::to_string(price) + R"(,"vipExp":)" + std::to_string(vipExp) + R"(,"data":")" + data +
               R"(","item":")" + item + R"("})";
    }
    static std::string Detail(const std::vector<std::string>& packs, const std::string& desc = "") {
        std::string rows;
        // The comma goes before every pack but the first; without packs the list is "[]".
        for (const auto& p : packs) rows += (rows.empty() ? "" : ",") + p;
        return R"({"image":"Images/Ev/pack","imgTxt":"","desc":")" + desc + R"(","packBuyingList":[)" + rows + "]}";
    }

    static void Press(engine::SceneObject* button) {
        ASSERT_NE(button, nullptr);
        auto* b = button->Get<engine::Button>();
        ASSERT_NE(b, nullptr);
        // Invoke would run the handlers of a disabled button too, so the check makes such a press
        // do nothing, as for a player.
        if (b->IsInteractable()) b->onClick.Invoke();
    }
    // The item cells under an object that show a VIP experience, and the index of the first.
    static int FirstVip(const engine::SceneObject* root) {
        const auto items = Items(root);
        // The index follows the order of Items, so 0 means the experience comes first; -1 means
        // there is none.
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->m_GameItem.As<ItemVipExp>()) return static_cast<int>(i);
        return -1;
    }

    std::shared_ptr<platform::RecordingPublisherPayment> payment;
};

}  // namespace kvpacktest
