// Item, gem and pet requests as they leave through the network controller: the three faces of the
// summon action, artifact material triples, and a gem list without payload versus an empty one.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "requests/DataSender.h"
#include "requests/RequestCaseTable.h"
#include "state/items/ItemArtifact.h"

using namespace requesttest;

namespace {

constexpr int64_t kHero = 5'000'000'123;
// Equals 17,179,869,189; its low 32 bits are just 5, so a narrowed gem id would show up as 5.
constexpr int64_t kGem = (int64_t{1} << 34) + 5;
// A list that is present but empty, which must give a payload with no numbers rather than no
// payload.
const std::vector<int64_t> kNone = {};

class DataSenderItemTest : public RequestTableTest {};

// The three list requests carry no payload; GetListItemSpecial sends its key and also has to log
// it.
TEST_F(DataSenderItemTest, ItemListsAndSpecialItems) {
    ExpectEach({
        {"ItemEquipmentRequestList", [](DataSender& s) { s.ItemEquipmentRequestList(); }, NoPayload(250)},
        {"ItemConsumableRequestList", [](DataSender& s) { s.ItemConsumableRequestList(); }, NoPayload(251)},
        {"ItemArtifactRequestList", [](DataSender& s) { s.ItemArtifactRequestList(); }, NoPayload(253)},
        {"GetListItemSpecial",
         [](DataSender& s) { s.GetListItemSpecial(40); },
         Longs(269, {40}),
         {"Get list item by key 40"}},
    });
}

// ItemShardSummon, ItemConsumableUsed and ItemConsumableUsed2 share action 254, so the payload
// alone tells them apart. ItemShardSummon passes the caller's type first; the consumable methods
// put type 1 there themselves, so (40, 3) becomes 1, 40, 3. ItemConsumableUsed2 adds its index
// even when it is 0, which makes four numbers instead of three.
TEST_F(DataSenderItemTest, MakingAndUsingItemsLeadWithTheMaterialType) {
    ExpectEach({
        {"FusingCard", [](DataSender& s) { s.FusingCard(2001, 3); }, Longs(150, {2001, 3})},
        {"ItemForge", [](DataSender& s) { s.ItemForge(1204, 2); }, Longs(252, {1204, 2})},
        {"ItemShardSummon hero", [](DataSender& s) { s.ItemShardSummon(2, 1105, 1); },
         Longs(254, {2, 1105, 1})},
        {"ItemShardSummon gem", [](DataSender& s) { s.ItemShardSummon(4, 7001, 3); },
         Longs(254, {4, 7001, 3})},
        {"ItemConsumableUsed",
         [](DataSender& s) { s.ItemConsumableUsed(40, 3); },
         Longs(254, {1, 40, 3}),
         {"Type: 1 -- ItemKey: 40 -- Number: 3"}},
        {"ItemConsumableUsed2",
         [](DataSender& s) { s.ItemConsumableUsed2(40, 3, 0); },
         Longs(254, {1, 40, 3, 0}),
         {"Type: 1 -- ItemKey: 40 -- Number: 3 -- SubItemIndex: 0"}},
    });
}

// An upgrade opens with three fixed numbers, then adds three for each material in list order with
// no count: two materials give 3 + 2 * 3 = 9 numbers, and an empty list leaves just the first
// three.
TEST_F(DataSenderItemTest, ArtifactUpgradeSendsOneTripleAMaterialAndSelling) {
    ExpectEach({
        {"ItemArtifactUpgrade two materials",
         [](DataSender& s) {
             // Each material's numbers leave in constructor order, so 5, 2, 1 must arrive before
             // 9, 3, 2.
             s.ItemArtifactUpgrade(kHero, 31, 2, {ArtifactMaterial(5, 2, 1), ArtifactMaterial(9, 3, 2)});
         },
         Longs(255, {kHero, 31, 2, 5, 2, 1, 9, 3, 2})},
        {"ItemArtifactUpgrade no material", [](DataSender& s) { s.ItemArtifactUpgrade(kHero, 31, 2, {}); },
         Longs(255, {kHero, 31, 2})},
        {"ItemSellEquipment", [](DataSender& s) { s.ItemSellEquipment(1204, 6); }, Longs(256, {1204, 6})},
        {"ItemSellArtifact", [](DataSender& s) { s.ItemSellArtifact(31, 3, 1); }, Longs(259, {31, 3, 1})},
    });
}

// Action 900 serves the bare list request, a gem list and a single gem. GetGemItem(kGem) has the
// same form as a one-gem list, and SellGem's single-id overload likewise sends a one-number vector
// under 905.
TEST_F(DataSenderItemTest, GemsCarryWholeIdsAndTheGemListHasTwoShapes) {
    ExpectEach({
        // The list request without payload is not the same as the list of no gems.
        {"ItemGemRequestList", [](DataSender& s) { s.ItemGemRequestList(); }, NoPayload(900)},
        {"GetListGemItem empty", [](DataSender& s) { s.GetListGemItem(kNone); }, Longs(900, {})},
        {"GetListGemItem",
         [](DataSender& s) {
             s.GetListGemItem({kGem, 8});
         },
         Longs(900, {kGem, 8})},
        {"GetGemItem", [](DataSender& s) { s.GetGemItem(kGem); }, Longs(900, {kGem})},
        {"EquipGem", [](DataSender& s) { s.EquipGem(kHero, kGem, 2); }, Longs(901, {kHero, kGem, 2})},
        {"EquipGemAuto", [](DataSender& s) { s.EquipGemAuto(kHero); }, Longs(902, {kHero})},
        {"UnEquipGem", [](DataSender& s) { s.UnEquipGem(kGem); }, Longs(903, {kGem})},
        {"ItemGemUpdateNew", [](DataSender& s) { s.ItemGemUpdateNew(); }, NoPayload(904)},
        {"SellGem list",
         [](DataSender& s) {
             // Naming the vector type selects the list overload; a one-element brace list would
             // fit the single-id overload too.
             s.SellGem(std::vector<int64_t>{kGem, 8});
         },
         Longs(905, {kGem, 8})},
        {"SellGem one", [](DataSender& s) { s.SellGem(kGem); }, Longs(905, {kGem})},
        {"GetEnemyGemInfor",
         [](DataSender& s) {
             s.GetEnemyGemInfor({kGem, 8, 9});
         },
         Longs(906, {kGem, 8, 9})},
    });
}

// Zero is a value to send here: PetUpgradeRuin(3, 0) has two numbers, and dropping the 0 would
// make its payload look like that of the one-number pet requests.
TEST_F(DataSenderItemTest, Pets) {
    ExpectEach({
        {"PetRequestList", [](DataSender& s) { s.PetRequestList(); }, NoPayload(360)},
        {"PetActivate", [](DataSender& s) { s.PetActivate(3); }, Longs(361, {3})},
        {"PetUpgradeLevel", [](DataSender& s) { s.PetUpgradeLevel(3); }, Longs(362, {3})},
        {"PetEvolve", [](DataSender& s) { s.PetEvolve(3); }, Longs(363, {3})},
        {"PetUpgradeSkill", [](DataSender& s) { s.PetUpgradeSkill(3, 2); }, Longs(364, {3, 2})},
        {"PetRebirth", [](DataSender& s) { s.PetRebirth(3); }, Longs(365, {3})},
        {"PetUpgradeRuin", [](DataSender& s) { s.PetUpgradeRuin(3, 0); }, Longs(366, {3, 0})},
    });
}

}  // namespace
