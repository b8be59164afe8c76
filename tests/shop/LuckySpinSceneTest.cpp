// The two spin scenes through their buttons and the real network controller: the lucky spin's status,
// a malformed status, an auto run of ten driven by the disk, the stop button and the shortage checks;
// the super spin's rate texts, its one slide-in and a spin turned to the server's slot.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupBlockTouch.h"
#include "requests/DataSender.h"
#include "shop/LuckySpinScene.h"
#include "shop/ShopTestSupport.h"
#include "shop/SpinDisk.h"
#include "shop/SuperLuckySpinScene.h"
#include "state/cells/GameItem.h"
#include "state/context/GameContext.h"
#include "state/items/ItemModel.h"

namespace {

using shoptest::Vectors;

// Status 319: tickets, price, jar, Pelk; eight states; slot vectors.
Vectors Status(int64_t tickets, size_t slots = 8) {
    // The head comes first, then one vector with a state per slot, then one vector per slot. Eight
    // slots make ten vectors, with reward amounts from 1000 to 8000. Passing another count changes
    // the states and the slot vectors together, so they still agree with each other.
    Vectors v{{tickets, 10, 777, 50}, std::vector<int64_t>(slots, 1)};
    for (size_t i = 0; i < slots; ++i) v.push_back({1, 1, static_cast<int64_t>(1000 * (i + 1))});
    return v;
}

class LuckySpinSceneTest : public shoptest::ShopFixture {
protected:
    // Enter loads a scene by its name, so both scenes are registered here, after the base fixture
    // is ready.
    void SetUp() override {
        ShopFixture::SetUp();
        FrameTemplates::RegisterAll();
        LuckySpinScene::RegisterScene();
        SuperLuckySpinScene::RegisterScene();
    }
    template <class Scene>
    Scene* Enter() {
        // The scene sends its status request within these three frames, which is why the tests
        // find one request right after Enter. The lookup can give null, so callers assert the
        // pointer first.
        engine::SceneManager::LoadScene(Scene::kSceneName);
        RunFrames(3);
        return engine::SceneObject::FindFirst<Scene>();
    }
    void Reply(int id, const Vectors& v, const std::vector<std::vector<std::string>>& texts = {}) {
        Deliver(id, shoptest::ListBytes(v, texts));
    }
    int CountSent(int id) {
        int n = 0;
        // Adds one for each match. The record isn't emptied by reading it, so the tests compare
        // running totals, such as 1 to 10 over an auto run.
        for (const auto& s : SentActions()) n += s.id == id;
        return n;
    }
};

TEST_F(LuckySpinSceneTest, TheStatusFillsTheDiskAndShowsOnlyTheChipButtons) {
    LuckySpinScene* scene = Enter<LuckySpinScene>();
    ASSERT_TRUE(scene);
    EXPECT_EQ(CountSent(DataSender::CASINO_STATUS), 1);
    EXPECT_FALSE(Shows("Canvas/ButtonStop"));
    Reply(DataSender::CASINO_STATUS, Status(4));
    EXPECT_EQ(scene->m_Ticket, 4);
    EXPECT_EQ(scene->m_CostPelk, 10);
    EXPECT_EQ(GameContext::GetIntance().m_PelkToken, 50);
    EXPECT_EQ(TextOf("Canvas/Jar/TextJarPelk"), "777");
    EXPECT_TRUE(Shows("Canvas/GroupButtonSpin/ButtonSpinChipx1"));
    // The 50 Pelk would pay for five spins at 10 each, yet the Pelk button stays hidden while
    // tickets are left.
    EXPECT_FALSE(Shows("Canvas/GroupButtonSpin/ButtonSpinPelkx1"));
    EXPECT_EQ(scene->m_SpinDisk->typeSpin, SpinDisk::TYPE_CASINO);
    // Each cell is an item cell showing its reward: a view with the amount.
    const auto& cells = scene->m_SpinDisk->m_LstGameItem;
    // The size is asserted before the loop, and each cell before its use, so a disk that wasn't
    // filled fails here instead of being read through a null reference.
    ASSERT_EQ(cells.size(), 8u);
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(cells[i]);
        engine::SceneObject* cell = cells[i]->sceneObject();
        EXPECT_EQ(cell->path(), "Canvas/SpinDisk/Cell" + std::to_string(i));
        const engine::Text* amount = cell->FindInChildren<engine::Text>();
        ASSERT_NE(amount, nullptr);
        EXPECT_FALSE(amount->text().empty());
    }
}

// Every button reads in the player's language (no object name drawn in its place), and the run counts
// read as counts.
TEST_F(LuckySpinSceneTest, TheButtonsCarryCaptionsInThePlayersLanguage) {
    // The run count x5 has no entry among these words and must still read as x5, while the other
    // captions must come from the table.
    UseWords({{"LBL_LUCKY_SPIN", "Quay"},
              {"LBL_LUCKY_SPIN_TICKET_X1", "Vé x1"},
              {"LBL_LUCKY_SPIN_AUTO_TICKET", "Tự quay: vé"},
              {"LBL_LUCKY_SPIN_HISTORY", "Lịch sử"},
              {"LBL_BACK", "Trở về"}});
    ASSERT_TRUE(Enter<LuckySpinScene>());
    const std::pair<const char*, const char*> captions[] = {
        {"Canvas/ButtonMainSpin/Text", "Quay"},
        {"Canvas/GroupButtonSpin/ButtonSpinChipx1/Text", "Vé x1"},
        {"Canvas/GroupButtonSpin/ButtonAutoSpinChip/Text", "Tự quay: vé"},
        {"Canvas/ButtonHistory/Text", "Lịch sử"},
        {"Canvas/ButtonBack/Text", "Trở về"},
        {"Canvas/BoxSelectRotate/ButtonSpin5/Text", "x5"},
    };
    for (const auto& [path, caption] : captions) EXPECT_EQ(TextOf(path), caption) << path;
}

TEST_F(LuckySpinSceneTest, SevenSlotsToastWithTheStateCountAndKeepTheCells) {
    LuckySpinScene* scene = Enter<LuckySpinScene>();
    ASSERT_TRUE(scene);
    // Seven states with seven slot vectors: the toast carries the 7, and typeSpin stays at -1
    // because the disk is never filled as a casino disk.
    Reply(DataSender::CASINO_STATUS, Status(4, 7));
    EXPECT_EQ(Toast::LastText(), "Bad slots 7");
    EXPECT_EQ(scene->m_SpinDisk->typeSpin, -1);
}

TEST_F(LuckySpinSceneTest, ShortagesAreRefusedBeforeAnyRequest) {
    LuckySpinScene* scene = Enter<LuckySpinScene>();
    ASSERT_TRUE(scene);
    // No tickets, but 50 Pelk at a price of 10, so the first two refusals can only come from the
    // ticket check. The single spin and the main button word it differently.
    Reply(DataSender::CASINO_STATUS, Status(0));
    ASSERT_TRUE(Press("Canvas/GroupButtonSpin/ButtonSpinChipx1"));
    EXPECT_EQ(Toast::LastText(), "Not enough ticket");
    ASSERT_TRUE(Press("Canvas/ButtonMainSpin"));
    EXPECT_EQ(Toast::LastText(), "Not enough chip");
    // Five is below the cost of 10 that the status set, so now the Pelk check refuses as well.
    GameContext::GetIntance().m_PelkToken = 5;
    scene->ButtonSpin1PelkClick();
    EXPECT_EQ(Toast::LastText(), "Not enough pelk");
    // The argument picks what the run pays with: 2 takes Pelk and 1, as in the stop test, takes
    // tickets. The count chosen next starts the run.
    scene->ButtonAutoSpin(2);
    scene->ButtonSpinTicketClick(10);
    EXPECT_EQ(Toast::LastText(), "Not enough pelk");
    // Frames pass before counting, so a request that leaves a little later would still be seen.
    RunFrames(2);
    EXPECT_EQ(CountSent(DataSender::CASINO_BY_TICKET) + CountSent(DataSender::CASINO_BY_PELK), 0);
}

TEST_F(LuckySpinSceneTest, AnAutoRunOfTenSendsTenSpinsEachASecondAfterItsReward) {
    LuckySpinScene* scene = Enter<LuckySpinScene>();
    ASSERT_TRUE(scene);
    // Twenty tickets cover the ten spins with ten to spare, so no shortage can end the run early.
    Reply(DataSender::CASINO_STATUS, Status(20));
    ASSERT_TRUE(Press("Canvas/GroupButtonSpin/ButtonAutoSpinChip"));
    ASSERT_TRUE(Shows("Canvas/BoxSelectRotate"));
    ASSERT_TRUE(Press("Canvas/BoxSelectRotate/ButtonSpin10"));
    RunFrames(2);
    EXPECT_TRUE(Shows("Canvas/ButtonStop"));
    EXPECT_FALSE(Shows("Canvas/GroupButtonSpin"));
    for (int spin = 1; spin <= 10; ++spin) {
        SCOPED_TRACE(spin);
        // Checked at the top of each round: the first request comes from the button, and each
        // later one must have been sent by the run itself at the end of the round before.
        ASSERT_EQ(CountSent(DataSender::CASINO_BY_TICKET), spin);
        // The ticket count falls from 19 to 10 over the replies, and spin % 8 keeps the first
        // number of the result within the eight slots: spin 7 gives 7, spin 8 gives 0.
        Reply(DataSender::CASINO_BY_TICKET, {{20 - spin, 0, 777, 50}, {spin % 8, 0, 1, 10000, 100}});
        // The limit of 512 turns a disk that never stops into a failed assert instead of an
        // endless loop.
        ASSERT_TRUE(RunUntil([&] { return Shows("Canvas/PopupShowBonusEffect(Clone)"); }, 64 * 8));
        // The next request must fall between 0.9 and 1.2 seconds after the reward appears: too
        // early fails the count below, too late fails the count at the top of the next round. The
        // reward popup must be gone by then too.
        RunFor(0.9f);
        EXPECT_EQ(CountSent(DataSender::CASINO_BY_TICKET), spin);
        RunFor(0.3f);
        EXPECT_FALSE(Shows("Canvas/PopupShowBonusEffect(Clone)"));
    }
    // Longer than the gap between two spins, so an eleventh request would show up here.
    RunFor(2.0f);
    EXPECT_EQ(CountSent(DataSender::CASINO_BY_TICKET), 10);
    EXPECT_EQ(TextOf("Canvas/Jar/TextNumSpin"), "0");
    EXPECT_FALSE(Shows("Canvas/ButtonStop"));
    EXPECT_TRUE(Shows("Canvas/GroupButtonSpin"));
}

TEST_F(LuckySpinSceneTest, StopEndsTheRunAndTheSceneClearsAStaleRequest) {
    // The flag is static and outlives a scene. Setting it before the load shows that entering the
    // scene clears it, since a leftover stop request would otherwise reach the new run.
    LuckySpinScene::m_Stop = true;
    LuckySpinScene* scene = Enter<LuckySpinScene>();
    ASSERT_TRUE(scene);
    EXPECT_FALSE(LuckySpinScene::m_Stop);
    Reply(DataSender::CASINO_STATUS, Status(20));
    scene->ButtonAutoSpin(1);
    // A run of three, so two spins are still due when the stop comes.
    scene->ButtonSpinTicketClick(3);
    Reply(DataSender::CASINO_BY_TICKET, {{19, 0, 777, 50}, {2, 0, 1, 10000, 100}});
    // Stop is pressed one second after the reply. The disk must then stand still within two
    // frames, and the reward already received must still be shown.
    RunFor(1.0f);
    ASSERT_TRUE(Press("Canvas/ButtonStop"));
    RunFrames(2);
    EXPECT_EQ(scene->m_SpinDisk->_state, SpinDisk::STATE_STILL);
    EXPECT_TRUE(Shows("Canvas/PopupShowBonusEffect(Clone)"));
    // Three seconds exceed the pause of about one second between spins, so a count of 1 shows that
    // the other two spins were dropped.
    RunFor(3.0f);
    EXPECT_EQ(CountSent(DataSender::CASINO_BY_TICKET), 1);
    EXPECT_TRUE(Shows("Canvas/GroupButtonSpin"));
}

TEST_F(LuckySpinSceneTest, TheSuperSpinShowsRatesSlidesInOnceAndTurnsToTheServersSlot) {
    SuperLuckySpinScene* scene = Enter<SuperLuckySpinScene>();
    ASSERT_TRUE(scene);
    EXPECT_EQ(CountSent(DataSender::SUPER_LUCKY_STATUS), 1);
    EXPECT_FALSE(Shows("Canvas/BoxSpin"));
    std::vector<int64_t> rewards;
    // Here the rewards form one flat vector with two numbers per slot, 1, 1000, 1, 2000 and so on
    // up to 8000, unlike the lucky spin's vector per slot.
    for (int i = 0; i < 8; ++i) rewards.insert(rewards.end(), {1, 1000 * (i + 1)});
    // In the head, 9 is the cost of ten spins and 30 the gem price of a refresh. The empty fourth
    // vector lines up with the fourth text list, which holds the eight rates.
    const Vectors status{{1, 9, 3600, 30, 1}, rewards, std::vector<int64_t>(8, 1), {}};
    const std::vector<std::vector<std::string>> texts{
        {"Spin x1", "Spin x10"}, {}, {}, {"20", "15", "15", "10", "15", "10", "10", "5"}};
    Reply(DataSender::SUPER_LUCKY_STATUS, status, texts);
    EXPECT_EQ(scene->NUM_CHIP_TO_SPIN_10, 9);
    EXPECT_EQ(TextOf("Canvas/ButtonSpin1/TextSpin"), "Spin x1");
    EXPECT_EQ(TextOf("Canvas/ButtonRefresh/TextGem"), "30");
    EXPECT_TRUE(Shows("Canvas/BoxSpin"));
    EXPECT_TRUE(Shows("Canvas/ButtonRefresh"));
    const auto& cells = scene->m_SpinDisk->m_LstGameItem;
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_EQ(scene->m_SpinDisk->typeSpin, SpinDisk::TYPE_SUPER_CASINO);
    // Gives the slide time to end, after which the box rests at y = 20.
    RunFor(0.6f);
    EXPECT_NEAR(scene->m_GoBoxSpin->transform()->localPosition().y, 20, 0.01f);

    // Without rates, and a second time: no slide again.
    Reply(DataSender::SUPER_LUCKY_STATUS, {{1, 9, 3600, 30, 1}, rewards, std::vector<int64_t>(8, 1)});
    EXPECT_EQ(scene->m_SlideCount, 1);
    EXPECT_NEAR(scene->m_GoBoxSpin->transform()->localPosition().y, 20, 0.01f);

    // Kept before the spin because the reply carries the new gold total beside the gain.
    const int64_t gold = GameContext::GetIntance().m_Gold;
    ASSERT_TRUE(Press("Canvas/ButtonSpin1"));
    // Slot 6 counts from 0, so it is the seventh reward, 7000, which matches the gain in this
    // reply.
    Reply(DataSender::SUPER_LUCKY_SPIN, {{6, 1, gold + 7000, 7000}});
    // Applied on the reply, shown when the disk stops.
    EXPECT_EQ(GameContext::GetIntance().m_Gold, gold + 7000);
    EXPECT_TRUE(scene->m_SpinDisk->IsOnSpinToShowResult());
    // Long enough for the disk to stop. The gold is compared again afterwards, so a reward added a
    // second time at the stop would be noticed.
    RunFor(7.0f);
    EXPECT_FALSE(scene->m_SpinDisk->IsOnSpinToShowResult());
    EXPECT_TRUE(Shows("Canvas/PopupShowBonusEffect(Clone)"));
    EXPECT_EQ(GameContext::GetIntance().m_Gold, gold + 7000);
    EXPECT_LE(std::fabs(SpinDisk::NomalizeAngle(scene->m_SpinDisk->Angle()) - 180.0f), 1.0f);

    // A refresh is answered with the gem total and a fresh status.
    Deliver(DataSender::SUPER_LUCKY_REFRESH, shoptest::NumbersBytes({321}));
    EXPECT_EQ(GameContext::GetIntance().m_Gem, 321);
    RunFrames(2);
    // One request came from entering the scene and one from the refresh reply.
    EXPECT_EQ(CountSent(DataSender::SUPER_LUCKY_STATUS), 2);
}

TEST_F(LuckySpinSceneTest, RateTextsGoOnTheRewards) {
    // The rate is passed on as text, so "12.5" keeps its form and only gains the percent sign and
    // the colour.
    EXPECT_EQ(SuperLuckySpinScene::RateText("12.5"), "\n\n<color=#F89101>Rate: 12.5%</color>");
}

}  // namespace
