// Breeding on its widgets against scripted replies: the fees from the breeding-cost rows, the parent
// picker's order and its cells' rules (family, newborn, maximum), the potion cap, one 285 per press,
// and the screens each of 284, 285, 286 then 200, and 287 leads to.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/ScreenBoxes.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "heroes/CanvasHeroPrefab.h"
#include "items/BreedCost.h"
#include "items/ItemTemplates.h"
#include "items/OwnedHeroes.h"
#include "items/breeding/BreedScene.h"
#include "items/breeding/CellHeroThumbBreed.h"
#include "items/breeding/PopupSelectHeroBreed.h"
#include "net/NetTestSupport.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using Ids = std::vector<int64_t>;
using std::chrono::hours;

constexpr int64_t kDay = 86400;

// An aggregate filled by position: {5, HeroFaction::DARK, 6} is hero 5 with breed count 6. A field
// added in the middle would shift the values in the tests' rows. The defaults describe a grown
// hero without kin, whom no breeding rule refuses.
struct HeroRow {
    int64_t id;
    HeroFaction faction = HeroFaction::DARK;
    int breedNum = 0;
    hours age = hours(24 * 30);
    // -1 stands for no parent. The ids used by the tests are positive, so it matches no hero.
    int64_t parent1 = -1, parent2 = -1;
    bool nft = false;
};

// Packs the numbers into one serialized vector. In a 284 or 287 reply the first number is the
// breeding state.
engine::Bytes Vector(std::vector<int64_t> longs) {
    return NetworkController::Selialize(nettest::Longs(longs));
}

class BreedSceneTest : public ServerFeedbackFixture {
protected:
    // The singletons outlive a test, so they are emptied before the cost rows go in; a later reset
    // would drop the rows again.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        PlayerInventory::ResetInstance();
        DbManager::ClearInstance();
        FrameTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        ItemTemplates::RegisterAll();
        CanvasHeroPrefab::RegisterTemplate();
        BreedScene::RegisterScene();
        engine::SceneManager::Register("Home2Scene", [](engine::SceneBuilder&) { MakeCanvas("Canvas"); });
        // Rows 0 and 1: gold and gem fees.
        auto& rows = DbManager::GetInstance().m_ListBreedCost;
        // The second argument is the breed count the row is for, followed by the first and second
        // fee. Counts above 1 have no row here, which the test with breed count 4 relies on.
        rows.push_back(std::make_shared<BreedCost>(1, 0, 1000, 5, "1001", "1000"));
        rows.push_back(std::make_shared<BreedCost>(2, 1, 2000, 10, "1001", "1000"));
    }
    // The two chosen parents are static and would carry heroes of this test into the next one, so
    // they are cleared along with the singletons.
    void TearDown() override {
        StaticData::m_HeroSelectedToBreed_Left.reset();
        StaticData::m_HeroSelectedToBreed_Right.reset();
        PlayerInventory::ResetInstance();
        DbManager::ClearInstance();
        ServerFeedbackFixture::TearDown();
    }
    static std::shared_ptr<HeroModel> Make(const HeroRow& r) {
        auto h = std::make_shared<HeroModel>();
        h->m_HeroId = r.id;
        h->m_HeroKey = 1;
        h->m_Faction = r.faction;
        h->m_BreedNum = r.breedNum;
        h->m_TimeAdult = r.age;
        h->m_ParentID_1 = r.parent1;
        h->m_ParentID_2 = r.parent2;
        h->m_IsHeroNFT = r.nft;
        return h;
    }
    static void Own(const std::vector<HeroRow>& rows) {
        auto& heroes = PlayerInventory::GetInstance().m_LstHeroModel;
        heroes.clear();
        for (const HeroRow& r : rows) heroes.push_back(Make(r));
    }
    static std::shared_ptr<HeroModel> HeroOf(int64_t id) { return itemtest::OwnedHero(id); }
    BreedScene* Enter() {
        engine::SceneManager::LoadScene(BreedScene::kSceneName);
        RunFrames(3);
        return itemtest::FirstOf<BreedScene>();
    }
    // The scene shown on state 0 (no breeding).
    BreedScene* EnterChoosing() {
        BreedScene* scene = Enter();
        // State 0 moves the scene to BREEDING_SELECT_HERO and shows the box for choosing parents.
        // Until this reply the scene is still waiting for its state.
        if (scene) Deliver(284, Vector({0}));
        return scene;
    }
    // Stands in for the picker: frees the hero held on that side, marks the new one and hands it
    // over. The unmarking has to come first, because old refers to the scene's own pointer, which
    // SelectHero replaces.
    void Pick(BreedScene& scene, int64_t id, int side) {
        auto hero = HeroOf(id);
        auto& old = side == BreedScene::kLeft ? scene.m_HeroModelLeft : scene.m_HeroModelRight;
        if (old) old->m_Selected = 0;
        hero->m_Selected = 1;
        scene.SelectHero(hero, side);
    }
    size_t Sent(int id) {
        size_t n = 0;
        for (const auto& s : SentActions()) n += s.id == id;
        return n;
    }
    static void SetGold(int64_t gold) { GameContext::GetIntance().m_Gold = gold; }
};

// The first fee is the sum of both parents' rows, the second comes from the left parent's row
// alone. Parents 1 and 3 have counts 0 and 1, so 1000 + 2000 gives 3000 and the second fee is 5.
// With the sides swapped the sum stays 3000 but the second fee becomes 10.
TEST_F(BreedSceneTest, FeesComeFromEachParentsRowAndHoldingExactlyTheFeeIsRed) {
    Own({{1}, {2}, {3, HeroFaction::DARK, 1}});
    struct Case {
        const char* name;
        int64_t left, right;  // 0: none
        int64_t gold;
        std::string fee1, fee2;
        bool red1;
    };
    const Case cases[] = {
        {"two of breed count 0", 1, 2, 2000, "2,000/2000", "/5", true},
        {"counts 0 and 1", 1, 3, 5000, "/3000", "/5", false},
        {"counts 1 and 0", 3, 1, 2999, "/3000", "/10", true},
        {"one parent", 3, 0, 0, "/2000", "/10", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetGold(c.gold);
        BreedScene* scene = EnterChoosing();
        ASSERT_NE(scene, nullptr);
        Pick(*scene, c.left, BreedScene::kLeft);
        if (c.right) Pick(*scene, c.right, BreedScene::kRight);
        const std::string fee1 = TextOf("Canvas/BoxNoBreeding/Fee1/Text");
        // The comparison starts at the slash: "2,000/2000" is cut to "/2000", so how the held
        // amount is written stays open. Each expected text needs a slash, since substr throws when
        // find returns npos.
        EXPECT_TRUE(fee1.ends_with(c.fee1.substr(c.fee1.find('/')))) << fee1;
        EXPECT_TRUE(TextOf("Canvas/BoxNoBreeding/Fee2/Text").ends_with(c.fee2));
        const auto color = scene->m_TextFee1->color();
        // Red is recognised by a green part of 0. Holding 2000 against 2000 is red, 5000 against
        // 3000 is not.
        EXPECT_EQ(color.g == 0, c.red1);
        // What counts here is that both parents are chosen, not the gold: 2999 against 3000 is red
        // and m_CanBreed is still true.
        EXPECT_EQ(scene->m_CanBreed, c.right != 0);
    }
}

// The total shows 0 and not the 1000 of the other parent's row. The handler is then called past
// the disabled button, to show that it refuses by itself and sends no 285.
TEST_F(BreedSceneTest, ABreedCountWithoutARowShowsFeeZeroAndCannotBreed) {
    Own({{1}, {2, HeroFaction::DARK, 4}});
    BreedScene* scene = EnterChoosing();
    ASSERT_NE(scene, nullptr);
    Pick(*scene, 1, BreedScene::kLeft);
    Pick(*scene, 2, BreedScene::kRight);
    EXPECT_TRUE(TextOf("Canvas/BoxNoBreeding/Fee1/Text").ends_with("/0"));
    EXPECT_FALSE(scene->m_CanBreed);
    EXPECT_FALSE(scene->m_BtnBreed->interactable());
    scene->ButtonBreeding();
    RunFrames(2);
    EXPECT_EQ(Sent(285), 0u);
    EXPECT_TRUE(log.Contains("No breed cost for breed number 4"));
}

// A key counts when the whole text is a positive integer, with blanks around it allowed. Zero, a
// minus sign or trailing letters give no key, so "12abc" is not read as 12.
TEST_F(BreedSceneTest, FeeKeysAreWholeItemKeysOrNone) {
    struct Case {
        std::string text;
        std::optional<int> key;
    };
    const Case cases[] = {{"1001", 1001},          {" 400000 ", 400000}, {"gold", std::nullopt},
                          {"../x", std::nullopt},  {"0", std::nullopt},  {"-5", std::nullopt},
                          {"12abc", std::nullopt}, {"", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(BreedScene::ParseFeeKey(c.text), c.key) << c.text;
}

TEST_F(BreedSceneTest, AFeeKeyThatIsNoNumberShowsNoFeeItem) {
    DbManager::GetInstance().m_ListBreedCost.push_back(
        std::make_shared<BreedCost>(3, 2, 10, 1, "gold", "gem"));
    Own({{1, HeroFaction::DARK, 2}, {2}});
    BreedScene* scene = EnterChoosing();
    ASSERT_NE(scene, nullptr);
    Pick(*scene, 1, BreedScene::kLeft);
    Pick(*scene, 2, BreedScene::kRight);
    // -1 marks a slot without an item. The right hero's row has readable keys, so this also shows
    // that the keys come from the left hero's row. The amounts still add up: 10 for count 2 and
    // 1000 for count 0 make 1010.
    EXPECT_EQ(scene->fee1Key, -1);
    EXPECT_EQ(scene->fee2Key, -1);
    EXPECT_EQ(TextOf("Canvas/BoxNoBreeding/Fee1/Text"), "0/1010");
    EXPECT_TRUE(log.Contains("Breed fee key is not an item key: gold"));
}

// Two heroes are family when the id of one is a parent id of the other, in either direction.
// Siblings share parents 10 and 11 and are still allowed. Strangers both carry -1 as parents, and
// that equality must not count as kinship.
TEST_F(BreedSceneTest, TheFamilyRuleComparesParentsNotSiblings) {
    struct Case {
        const char* name;
        HeroRow hero, parent;
        bool family;
    };
    const Case cases[] = {
        {"the parent's parent", {10}, {1, HeroFaction::DARK, 0, hours(24 * 30), 10, 11}, true},
        {"the parent's other parent", {11}, {1, HeroFaction::DARK, 0, hours(24 * 30), 10, 11}, true},
        {"the parent's child", {2, HeroFaction::DARK, 0, hours(24 * 30), 1, 9}, {1}, true},
        {"a sibling",
         {2, HeroFaction::DARK, 0, hours(24 * 30), 10, 11},
         {1, HeroFaction::DARK, 0, hours(24 * 30), 10, 11},
         false},
        {"a stranger", {2}, {1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CellHeroThumbBreed::IsFamily(*Make(c.hero), Make(c.parent).get()), c.family);
    }
}

// The rows sit next to the limits: 5 days 23 hours is newborn while 6 days is not, and 6 of 6 is
// the maximum. Hero 10 is refused as a parent of hero 1, which is already chosen.
TEST_F(BreedSceneTest, PickerCellsTellFamilyNewbornAndBreedCountAndRefuseByRule) {
    Own({{1, HeroFaction::DARK, 0, hours(24 * 30), 10, 11},
         {10},
         {3, HeroFaction::DARK, 0, hours(24 * 5 + 23)},
         {4, HeroFaction::DARK, 0, hours(24 * 6)},
         {5, HeroFaction::DARK, 6}});
    // No scene runs here, so the parent already chosen reaches the cells through StaticData.
    // Without it hero 10 would have nobody to be related to.
    StaticData::m_HeroSelectedToBreed_Left = HeroOf(1);
    HeroOf(1)->m_Selected = 1;
    struct Case {
        int64_t id;
        std::string status;
        const char* toast;  // null: reported to the picker
    };
    const Case cases[] = {
        {1, "0/6", "This zubo was selected!"},
        {10, "Family", "Can not breeding with Family!"},
        {3, "Newborn", "Zubo is newborn! 5 days 23h"},
        {4, "0/6", nullptr},
        {5, "6/6", "Max breeding!"},
    };
    PopupSelectHeroBreed::RegisterTemplate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto tpl = engine::Resources::LoadTemplate(CellHeroThumbBreed::kTemplatePath);
        ASSERT_TRUE(tpl);
        engine::SceneObject* go = engine::Instantiate(tpl, canvas);
        auto* cell = go->Get<CellHeroThumbBreed>();
        ASSERT_NE(cell, nullptr);
        std::shared_ptr<HeroModel> reported;
        cell->SetData(HeroOf(c.id));
        cell->SetClickCallback([&reported](std::shared_ptr<HeroModel> h) { reported = std::move(h); });
        EXPECT_EQ(cell->m_TextStatus->text(), c.status);
        // Taken before the click, so that a toast left by the case before cannot pass for a new
        // one.
        const int toasts = Toast::ShownCount();
        cell->OnClickHeroCalback();
        if (c.toast) {
            EXPECT_EQ(Toast::ShownCount(), toasts + 1);
            EXPECT_EQ(Toast::LastText(), c.toast);
            EXPECT_EQ(reported, nullptr);
        } else {
            EXPECT_EQ(reported, HeroOf(c.id));
        }
        engine::Destroy(go);
    }
}

// The normal look is a null material on the images and not a second material. Looking one up by
// name would leave a warning in the log, which the last check rules out.
TEST_F(BreedSceneTest, OnlyACellThatCannotBreedIsGreyAndTheNormalLookAsksForNoMaterial) {
    ResourceHelper::RegisterBuiltInMaterials();
    Own({{4}, {5, HeroFaction::DARK, 6}});
    const auto greyMaterial = engine::Resources::Load<engine::Material>(CellHeroThumbBreed::kGreyMaterial);
    ASSERT_TRUE(greyMaterial);
    struct Case {
        int64_t id;
        bool grey;
    };
    for (const Case& c : {Case{4, false}, Case{5, true}}) {
        SCOPED_TRACE(c.id);
        engine::SceneObject* go =
            engine::Instantiate(engine::Resources::LoadTemplate(CellHeroThumbBreed::kTemplatePath), canvas);
        ASSERT_NE(go, nullptr);
        go->Get<CellHeroThumbBreed>()->SetData(HeroOf(c.id));
        const auto images = go->FindAllInChildren<engine::Image>(true);
        // Without this a cell with no images would pass the loop unchecked.
        ASSERT_FALSE(images.empty());
        for (engine::Image* image : images)
            EXPECT_EQ(image->material(), c.grey ? greyMaterial : nullptr) << image->sceneObject()->path();
        engine::Destroy(go);
    }
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "no Material")) << "the normal look loads nothing";
}

// The lower breed count comes first, and within a count the older hero: 3, 2 and 5 have count 0
// with 900, 500 and 100 hours, then comes 1 with count 1. Hero 4 is the oldest and has count 0,
// but is left out as an NFT.
TEST_F(BreedSceneTest, ThePickerListsNonNftHeroesByBreedCountThenAgeAndFiltersByFaction) {
    Own({{1, HeroFaction::DARK, 1, hours(1000)},
         {2, HeroFaction::LIGHT, 0, hours(500)},
         {3, HeroFaction::DARK, 0, hours(900)},
         {4, HeroFaction::DARK, 0, hours(2000), -1, -1, true},
         {5, HeroFaction::ABYSS, 0, hours(100)}});
    BreedScene* scene = EnterChoosing();
    ASSERT_NE(scene, nullptr);
    // The start's 284 holds the loading cover: the buttons' handlers directly (the walk taps them).
    scene->ButtonSelectHeroToBreed(BreedScene::kLeft);
    RunFrames(2);
    auto pickers = engine::SceneObject::FindAll<PopupSelectHeroBreed>();
    ASSERT_EQ(pickers.size(), 1u);
    auto ids = [&] {
        Ids out;
        for (auto& h : pickers[0]->m_LstShown) out.push_back(h->m_HeroId);
        return out;
    };
    EXPECT_EQ(ids(), (Ids{3, 2, 5, 1}));
    struct Case {
        int tab;
        Ids ids;
    };
    // The order matters, as the cases share one picker. Tab 99 leaves the ABYSS result {5}
    // standing, and -9999 brings back the full list.
    const Case cases[] = {{PopupSelectHeroBreed::TAB_DARK, {3, 1}},
                          {PopupSelectHeroBreed::TAB_LIGHT, {2}},
                          {PopupSelectHeroBreed::TAB_ABYSS, {5}},
                          {99, {5}},
                          {-9999, {3, 2, 5, 1}}};
    for (const Case& c : cases) {
        pickers[0]->OnTabActive(0, c.tab);
        EXPECT_EQ(ids(), c.ids) << c.tab;
    }
    // A hero that passes goes to the left side and the picker closes.
    pickers[0]->OnHeroReported(HeroOf(3));
    RunFor(1.f);
    EXPECT_EQ(scene->m_HeroModelLeft, HeroOf(3));
    EXPECT_EQ(HeroOf(3)->m_Selected, 1);
    EXPECT_EQ(StaticData::m_HeroSelectedToBreed_Left, HeroOf(3));
    EXPECT_TRUE(engine::SceneObject::FindAll<PopupSelectHeroBreed>().empty());
}

// The picker's rows are as tall as its cells: a cell's name and status end above the row below, and
// cells of one row lie side by side.
TEST_F(BreedSceneTest, ThePickersCellsLieApartRowBelowRow) {
    std::vector<HeroRow> rows;
    for (int id = 1; id <= 8; ++id) rows.push_back({id});
    Own(rows);
    BreedScene* scene = EnterChoosing();
    ASSERT_NE(scene, nullptr);
    scene->ButtonSelectHeroToBreed(BreedScene::kLeft);
    RunFor(1.f);  // opened
    auto pickers = engine::SceneObject::FindAll<PopupSelectHeroBreed>();
    ASSERT_EQ(pickers.size(), 1u);
    std::vector<std::pair<std::string, const engine::SceneObject*>> cells;
    // Cells 0 and 1 are neighbours, 5 ends the first row, and 6 and 7 lie under 0 and 1, so
    // overlaps to the side and downward both show.
    for (int i : {0, 1, 5, 6, 7})
        cells.emplace_back("cell " + std::to_string(i), pickers[0]->m_PoolGrid->getGameObject(i));
    EXPECT_EQ(screenboxes::Faults(cells), std::vector<std::string>{});
    const screenboxes::Box first = screenboxes::BoxOf(*cells[0].second);
    const screenboxes::Box below = screenboxes::BoxOf(*cells[3].second);
    EXPECT_NEAR(below.left, first.left, 0.5f) << "cell 6 starts the second row";
}

// Five picks go over both sides before a single press. If each pick left another send behind, the
// press would yield several 285. The payload holds the last choices, left before right: {1, 4}.
TEST_F(BreedSceneTest, OnePressSendsOne285HoweverOftenTheParentsChanged) {
    Own({{1}, {2}, {3}, {4}});
    SetGold(100000);
    BreedScene* scene = EnterChoosing();
    ASSERT_NE(scene, nullptr);
    Pick(*scene, 1, BreedScene::kLeft);
    Pick(*scene, 2, BreedScene::kLeft);
    Pick(*scene, 3, BreedScene::kRight);
    Pick(*scene, 4, BreedScene::kRight);
    Pick(*scene, 1, BreedScene::kLeft);
    EXPECT_EQ(HeroOf(2)->m_Selected, 0);
    EXPECT_EQ(HeroOf(3)->m_Selected, 0);
    scene->ButtonBreeding();
    RunFrames(2);
    const auto sent = SentPayloads(285);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].aLong(), (std::vector<int64_t>{1, 4}));
}

TEST_F(BreedSceneTest, PotionsAreCappedAtTheWholeDaysLeft) {
    struct Case {
        double days;
        int cap;
    };
    const Case cases[] = {{0.4, 1}, {1.0, 1}, {2.7, 2}, {6.0, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(BreedScene::PotionCap(static_cast<int64_t>(c.days * kDay)), c.cap) << c.days;

    Own({{1}});
    BreedScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // State 1 is a growing hero, and the last number is the seconds left. Five potions are then
    // asked for, and both the 287 and the toast must carry the capped 2.
    Deliver(284, Vector({1, 1, 2, static_cast<int64_t>(2.7 * kDay)}));
    scene->UsePotions(5);
    RunFrames(2);
    const auto sent = SentPayloads(287);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].aLong(), (std::vector<int64_t>{2}));
    EXPECT_EQ(Toast::LastText(), "You used 2 love potion");
}

// SetUp leaves the bag without consumables, so a hero with a day left to grow is not enough: a
// potion must be held as well.
TEST_F(BreedSceneTest, WithoutAPotionThePotionButtonOnlyToasts) {
    Own({{1}});
    BreedScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Deliver(284, Vector({1, 1, 2, kDay}));
    scene->ButtonUsePotion();
    EXPECT_EQ(Toast::LastText(), "Not enough item");
}

// One scene goes through the states in order, and each part starts from what the part before left
// behind, so the steps cannot be reordered freely.
TEST_F(BreedSceneTest, TheStatesOf284285286Then200And287) {
    Own({{1}, {2}});
    SetGold(100000);
    BreedScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Sent(284), 1u);
    struct Step {
        const char* name;
        int action;
        std::vector<int64_t> reply;
        BreedStatus state;
        bool breedingBox;
    };
    // The first number decides the state, also in the 287 reply: 0 is choosing, 1 growing, 2 ready
    // to claim. The 7 matches none of these and gives UNKNOW, with the breeding box still up.
    const Step steps[] = {
        {"no breeding", 284, {0}, BreedStatus::BREEDING_SELECT_HERO, false},
        {"growing", 284, {1, 1, 2, 2 * kDay + 3661}, BreedStatus::BREEDING_ADULT, true},
        {"grown by a potion", 287, {2, 0, 1, 100, -5}, BreedStatus::BREEDING_CLAIM, true},
        {"an unknown state", 284, {7}, BreedStatus::UNKNOW, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Deliver(s.action, Vector(s.reply));
        EXPECT_EQ(scene->m_State, s.state);
        EXPECT_EQ(Shows("Canvas/BoxBreeding"), s.breedingBox);
        EXPECT_EQ(Shows("Canvas/BoxNoBreeding"), !s.breedingBox);
    }
    EXPECT_EQ(scene->m_TitleSprite, "");
    Deliver(284, Vector({1, 1, 2, 2 * kDay + 3661}));
    EXPECT_EQ(scene->m_TitleSprite, "baby-vardel");
    EXPECT_EQ(scene->m_ClaimSprite, "btngray");
    EXPECT_TRUE(TextOf("Canvas/BoxBreeding/TextCountDown").starts_with("Adult: "));
    scene->ButtonClaimClick();
    RunFrames(2);
    EXPECT_EQ(Sent(286), 0u) << "nothing to claim while it grows";

    // A breeding: the reward applied, then the state asked again.
    Deliver(284, Vector({0}));
    EXPECT_EQ(scene->m_TitleSprite, "vardel-breeding");
    const size_t before = Sent(284);
    // The numbers fit two parents of breed count 0: their fee of 2000 off 100000 leaves 98000.
    Deliver(285, Vector({1, 98000, -2000}));
    RunFrames(2);
    EXPECT_EQ(Sent(284), before + 1);

    // A claim with a hero asks for the hero list; its reply shows the reward, whose close asks 284.
    Deliver(284, Vector({2}));
    EXPECT_EQ(scene->m_ClaimSprite, "btn-yellow");
    scene->ButtonClaimClick();
    RunFrames(2);
    EXPECT_EQ(Sent(286), 1u);
    // A parent is put on the left so that the clearing after the reward can be seen.
    Pick(*scene, 1, BreedScene::kLeft);
    Deliver(286, Vector({5, 5000, 1}));
    RunFrames(2);
    EXPECT_EQ(Sent(200), 1u);
    Deliver(200);
    auto popups = engine::SceneObject::FindAll<PopupShowBonusEffect>();
    ASSERT_EQ(popups.size(), 1u);
    const size_t asked = Sent(284);
    popups[0]->SkipAnim();
    popups[0]->ButtonCloseClick();
    RunFrames(2);
    EXPECT_EQ(Sent(284), asked + 1);
    EXPECT_EQ(scene->m_HeroModelLeft, nullptr);
    // A finished claim leaves the mark at -1, whereas the back button sets it to 0.
    EXPECT_EQ(HeroOf(1)->m_Selected, -1);
}

// The scene pointer is not used after the button, because another scene becomes active. The
// results are read from the owned hero and StaticData, which outlive the scene.
TEST_F(BreedSceneTest, BackSendsTheHubAndUnmarksTheParents) {
    Own({{1}});
    BreedScene* scene = EnterChoosing();
    ASSERT_NE(scene, nullptr);
    Pick(*scene, 1, BreedScene::kLeft);
    scene->ButtonBack();
    RunFrames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home2Scene");
    EXPECT_EQ(HeroOf(1)->m_Selected, 0);
    EXPECT_EQ(StaticData::m_HeroSelectedToBreed_Left, nullptr);
}

}  // namespace
