#pragma once
// The campaign-pass and growth-fund panels over the request fixture: their templates, two store
// products with prices, a recording publisher payment, and readers of the live objects under a panel.
#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/SceneObject.h"
#include "eventtemplates/KvBannerEvent.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/KvRewardTestSupport.h"
#include "platform/PublisherPayment.h"
#include "shop/ItemIAPModel.h"

namespace kvpasstest {

class PassFixture : public kvrewardtest::RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        KvBannerEvent::RegisterTemplate();
        KvEventTemplates::RegisterPassPanels();
        UseWords({{"LBL_PASS_CAMPAIGN_STAGE", "Stage {0}"}});
        DbManager& db = DbManager::GetInstance();
        for (const char* id : {"kestrow.pack.5", "kestrow.pack.15"}) {
            auto iap = std::make_shared<ItemIAPModel>();
            iap->productID = id;
            iap->m_StrLocalizedPrice = std::string("$") + (id + std::string(id).rfind('.') + 1);
            db.m_ListItemIAP.push_back(iap);
        }
        db.m_PrefixPackProductId = "kestrow.pack";
        db.m_ListActiveIapProducts = {"kestrow.pack.5", "kestrow.pack.15"};
        payment = std::make_shared<platform::RecordingPublisherPayment>();
        platform::PublisherPayment::Set(payment);
    }
    void TearDown() override {
        platform::PublisherPayment::Set(nullptr);
        RewardFixture::TearDown();
    }

    // The live (not being destroyed) T below root, in hierarchy order.
    template <class T>
    static std::vector<T*> Live(const engine::SceneObject* root, bool includeInactive = true) {
        std::vector<T*> out;
        if (!root) return out;
        for (T* t : root->FindAllInChildren<T>(includeInactive))
            if (!t->sceneObject()->IsDestroying()) out.push_back(t);
        return out;
    }
    // The game actions of one id sent since the last look.
    int Sent(int id) {
        int n = 0;
        for (int sent : SentIds()) n += sent == id;
        return n;
    }
    // Answers the last recorded payment.
    void Pay(bool success) {
        ASSERT_FALSE(payment->calls.empty());
        auto callback = payment->calls.back().callback;
        callback(success, {});
        RunFrames(1);
    }

    std::shared_ptr<platform::RecordingPublisherPayment> payment;
};

}  // namespace kvpasstest
