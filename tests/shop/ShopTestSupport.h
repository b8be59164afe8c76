/*
 * Builds server replies as bytes and gives the shop tests a ready scene in which to press buttons
 * and read what was sent. A test derives from the fixture, whose setup registers the templates,
 * consumables and texts before any popup opens. It then delivers bytes made by the builders and
 * looks at the scene or at the sent actions. The sent actions are read through a cursor kept in
 * the fixture, so each reading starts where the last one ended.
 */
#pragma once
// What the shop and spin tests share: the server fixture with the reward popups, the texts and a few
// consumables, and builders of the replies.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "net/proto/Envelope.h"
#include "state/DbFixture.h"
#include "state/cells/ItemCellTemplates.h"

namespace shoptest {

using Vectors = std::vector<std::vector<int64_t>>;

inline constexpr int kGemKey = 1000;
inline constexpr int kSoul = 11;
inline constexpr int kChaos = 12;

// Texts are paired with the number vectors by index. With three vectors and one list of texts, the
// first entry gets strings and the other two get none; lists of texts beyond the last vector are
// ignored.
inline engine::Bytes ListBytes(const Vectors& vectors,
                               const std::vector<std::vector<std::string>>& texts = {}) {
    pbdson::ListCommonVector list;
    for (size_t i = 0; i < vectors.size(); ++i) {
        pbdson::CommonVector v;
        v.aLong() = vectors[i];
        if (i < texts.size()) v.aString() = texts[i];
        list.aVector().push_back(std::move(v));
    }
    return NetworkController::Selialize(list);
}

// Makes a single vector, not a list holding one, so it suits replies that are read as one
// CommonVector. The argument is taken by value and moved into the message.
inline engine::Bytes NumbersBytes(std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    return NetworkController::Selialize(v);
}

class ShopFixture : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        // The base setup comes first, because the registrations and texts below build on what it
        // prepares.
        ServerFeedbackFixture::SetUp();
        ItemCellTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        PopupBuyItem::RegisterTemplate();
        dbfixture::AddConsumable(kGemKey, "Gem");
        dbfixture::AddConsumable(1001, "Gold");
        dbfixture::AddConsumable(kSoul, "Soul");
        dbfixture::AddConsumable(kChaos, "Chaos");
        dbfixture::AddConsumable(3, "Dust");
        dbfixture::AddConsumable(10, "Ticket");
        // Every key has a text of its own, so a check on a shown message also tells which key was
        // used.
        UseWords({{"MSG_ITEM_IS_OUT", "Sold out"},
                  {"MSG_NOT_ENOUGHT_RESOURCE_2", "Not enough"},
                  {"MSG_SHOP_ITEM_NO_PRICE", "No price"},
                  {"LBL_BUY", "Buy"},
                  {"LBL_FREE", "Free"},
                  {"ACTION_ACCEPT", "Accept"},
                  {"ACTION_NO", "No"},
                  {"MSG_POPUP_SHOP_ASK_REFRESH_SHOP", "Refresh?"},
                  {"MISC_2_WAIT_LUCKY_END", "Wait"},
                  {"MISC_2_LUCKY_SCENE_ERROR_STAGE_REWARD", "Bad slots"},
                  {"MISC_2_LUCKY_SCENE_ERROR_NUMBER_REWARD", "Bad rewards"},
                  {"LBL_RATE", "Rate"}});
    }

    // Runs the click handlers of the Button at path, as a tap on it does.
    bool Press(const std::string& path) {
        engine::SceneObject* go = Find(path);
        auto* button = go ? go->Get<engine::Button>() : nullptr;
        // False means that nothing was clicked: the path is missing, it has no Button, or it or a
        // parent is inactive. Tests should check the result, or a wrong path goes unnoticed.
        if (!button || !go->activeInHierarchy()) return false;
        button->onClick.Invoke();
        return true;
    }

    // The actions sent since the last call, with their numbers.
    std::vector<std::pair<int, std::vector<int64_t>>> TakeSent() {
        std::vector<std::pair<int, std::vector<int64_t>>> out;
        const std::vector<SentAction> all = SentActions();
        // The log is read in full each time, and the cursor skips what was already returned. With
        // three actions logged and seen at 1, the last two come back and seen becomes 3. An action
        // without a payload gives an empty list of numbers.
        for (; seen < all.size(); ++seen)
            out.emplace_back(all[seen].id,
                             all[seen].payload ? all[seen].payload->aLong() : std::vector<int64_t>{});
        return out;
    }
    // Index of the first action not yet returned. It relies on the log growing and not being
    // cleared during a test.
    size_t seen = 0;
};

}  // namespace shoptest
