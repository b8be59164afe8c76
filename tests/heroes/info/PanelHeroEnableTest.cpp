// The enable panel and the Mahoa panel: which box a hero gets by star, puppet key, server and upgrade
// switches (and the max-star box when no condition set exists), the slots of a condition set with the
// reversed auto-fill, the enable button's checks, the e-skill preview, the Lua panel taken through the
// checked loader, the regression gates and switch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/AssetBundleManager.h"
#include "content/BundleFixture.h"
#include "content/BundleIntegrity.h"
#include "content/DbManager.h"
#include "engine/Bundle.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Text.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/Toast.h"
#include "frame/widgets/TouchAndReleaseHandler.h"
#include "heroes/ButtonSkillInfo.h"
#include "heroes/HeroMaxLevel.h"
#include "heroes/PopupUnlockHeroConfirm.h"
#include "heroes/info/HeroAwakenData.h"
#include "heroes/info/PanelHeroEnable.h"
#include "heroes/info/PanelHeroMahoa.h"
#include "heroes/pickers/PickerFixture.h"
#include "items/fusion/HeroMaterialSlot.h"
#include "lua/LuaBehaviour.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/DbFixture.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"
#include "state/context/ServerInfo.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"
#include "state/models/SkillModel.h"

namespace {

using pickerfixture::Owned;

// Opens the enable panel on a replaceable source of condition sets and checks which box, slots,
// toasts and loaded sub-panel a hero leads to. SetHeroModel picks the box from the hero, the
// current server and the switches; in the enable box it also turns the set for the next star into
// slots and fills the ones tied to a key. Other tests go through the Lua sub-panel's loader and
// the regression button, here and on the Mahoa panel. Much of the state is static or held in
// singletons, so SetUp writes its starting values anew.
constexpr HeroFaction kForest = HeroFaction::FOREST;

const std::string kPanel = "Canvas/PanelHeroEnable(Clone)";

class PanelHeroEnableTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        Toast::RegisterTemplate();
        PopupUnlockHeroConfirm::RegisterTemplate();
        PanelHeroEnable::RegisterTemplate();
        PanelHeroMahoa::RegisterTemplate();
        // These switches are static and one test turns regression off, so both are set again here
        // before a panel reads them.
        MiscData::m_HeroRegressionOn = true;
        MiscData::m_UpgradeVoidOn = false;
        GameContext::GetIntance().m_ServerGame = std::make_shared<ServerInfo>(7, "Seven", "");
        GameContext::GetIntance().m_PromotionStone = 1500;
        UseWords({{"MSG_PANEL_ENABLE_HERO_TO_GHOST", "Materials missing"},
                  {"MSG_POPUP_HERO_INFO_NOT_MAX_LEVEL", "Raise the tier first"},
                  {"MSG_PANEL_HERO_ENABLE_REGRESS", "Only from 10 stars"},
                  {"MSG_ALTAR_SCENE_DESC_UNLOCK_HERO", "Unlock to use"},
                  {"MSG_SAILOR_LOCKED", "Locked in list"},
                  {"MSG_SKILL_NOT_UNLOCK_IN_THIS_VERSON", "Not in this version"}});
        // Links the 5-star key 205 to the 10-star key 1001; that is how a condition on the 5-star
        // form ends up as a slot asking for 205.
        dbfixture::AddStarLink(0, 205, 0, 1001);
        dbfixture::AddHero(205, 5, HeroFaction::FOREST, "Bramble");
        DbManager::GetInstance().m_ListHeroMaxLevelData.push_back(
            std::make_shared<HeroMaxLevel>(1, 260, 11, 6, "", 0));
        // Sets for 11 to 15 stars: two copies of the 5-star form, and one 6-star of the faction.
        set.m_PromotionStoneCost = 2000;
        set.m_LstCondition = {AwakenCondition(2, AwakenConditionType::SameHero5Star, 5),
                              AwakenCondition(1, AwakenConditionType::SameFactionHero, 6)};
        panel = PanelHeroEnable::Open();
        // The panel asks for the star the hero would reach, so heroes of 10 to 14 stars get the
        // set, and 15 stars ask for 16 and get null. The pointer refers to the fixture's member,
        // which has to outlive the panel's use of it.
        panel->m_ConditionSetOf = [this](int star) { return star >= 11 && star <= 15 ? &set : nullptr; };
        RunFrames(2);
    }
    void TearDown() override {
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        ServerFeedbackFixture::TearDown();
    }
    std::string Box() const {
        for (const char* box : {"EnableBox", "MaxStarBox", "BeyondMaxStarBox", "PanelEpSaoParent"})
            if (IsActive(kPanel + "/" + box)) return box;
        return "";
    }
    AwakenConditionSet set;
    PanelHeroEnable* panel = nullptr;
};

TEST_F(PanelHeroEnableTest, TheBoxFollowsTheStarThePuppetKeyAndTheSwitches) {
    struct Case {
        const char* name;
        int key;
        int star;
        int server;
        bool germa;
        bool withSets;
        std::string box;
        bool background;
    };
    // The upgrade needs both the hero's flag and the server: key 322 gets the upgrade parent on
    // server 1 but the max-star box on server 7. The flag does not lift a 14-star hero out of the
    // enable box; only the background goes.
    const Case cases[] = {
        {"10 stars", 1001, 10, 7, false, true, "EnableBox", true},
        {"10-star puppet", 310, 10, 7, false, true, "MaxStarBox", true},
        {"10-star puppet, upgrade server", 322, 10, 1, true, true, "PanelEpSaoParent", false},
        {"10-star puppet, upgrade without the server", 322, 10, 7, true, true, "MaxStarBox", true},
        {"12 stars", 1001, 12, 7, false, true, "EnableBox", true},
        {"14 stars, upgradable, still the enable box", 1001, 14, 2, true, true, "EnableBox", false},
        {"15 stars", 1001, 15, 7, false, true, "MaxStarBox", true},
        {"9 stars", 1001, 9, 7, false, true, "MaxStarBox", true},
        {"11 stars without any set", 1001, 11, 7, false, false, "MaxStarBox", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameContext::GetIntance().m_ServerGame->m_ServerId = c.server;
        // Nothing puts the source back afterwards, so the row without sets has to remain the last
        // one.
        if (!c.withSets) panel->m_ConditionSetOf = nullptr;  // the built-in data: 6 and 7 stars only
        auto hero = Owned(1, c.key, c.star, 100, kForest);
        hero->m_CanGerma = c.germa;
        *hero->m_ListLevelGerma = {0};
        panel->SetHeroModel(hero);
        EXPECT_EQ(Box(), c.box);
        EXPECT_EQ(IsActive(kPanel + "/TextMaterial"), c.box == "EnableBox");
        EXPECT_EQ(IsActive(kPanel + "/ImageBoxBgr"), c.background);
    }
    // Comes from the last row: an 11-star hero looks for the set of star 12.
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "------ No awakening condition set for star 12"));
}

TEST_F(PanelHeroEnableTest, TheEnableBoxAsksForTheConditionsAndFillsTheLowestCopiesFirst) {
    auto hero = Owned(1, 1001, 10, 100, kForest);
    Owned(2, 205, 5, 30, kForest);
    Owned(3, 205, 5, 10, kForest);
    Owned(4, 205, 5, 20, kForest);
    // The lowest level of all, but locked, so the fill passes it over and starts with level 10.
    Owned(5, 205, 5, 1, kForest, true);
    auto eskill = std::make_shared<ESkillModel>(77, "Thorn burst", "Deals damage");
    eskill->m_HeroStarToUnlock = 11;
    DbManager::GetInstance().m_ListESkillModel.push_back(eskill);
    panel->SetHeroModel(hero);

    EXPECT_EQ(TextOf(kPanel + "/EnableBox/TextLevelMax"), "260");
    EXPECT_EQ(TextOf(kPanel + "/EnableBox/TextPromotionStone"), "1500/2000");
    const auto& slots = panel->m_LstHeroMaterialSlot;
    // The panel has four slots whatever the set holds; two conditions use the first two and the
    // others are hidden.
    ASSERT_EQ(slots.size(), 4u);
    std::vector<bool> shown;
    for (const auto& s : slots) shown.push_back(s->sceneObject()->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(slots[0]->m_HeroKeyRequire, 205);
    EXPECT_EQ(slots[0]->m_LstMaterialHeroId, (std::vector<int64_t>{3, 4}));  // levels 10 and 20
    EXPECT_EQ(slots[1]->m_HeroModelRequire->m_Star, 6);
    EXPECT_EQ(slots[1]->m_HeroModelRequire->m_Faction, HeroFaction::FOREST);
    EXPECT_TRUE(slots[1]->m_LstMaterialHeroId.empty());  // generic slots are left for the player
    EXPECT_TRUE(slots[0]->m_ShowNameTag);

    EXPECT_EQ(TextOf(kPanel + "/EnableBox/BoxSkillDesc/TextSkillName"), "Thorn burst");
    EXPECT_FALSE(IsActive(kPanel + "/EnableBox/BoxSkillDesc"));
    panel->m_TouchESkill->m_OnTouchCb();
    EXPECT_TRUE(IsActive(kPanel + "/EnableBox/BoxSkillDesc"));
    panel->m_TouchESkill->m_OnReleaseCb();
    EXPECT_FALSE(IsActive(kPanel + "/EnableBox/BoxSkillDesc"));

    // The enable button: materials first, then the tier; never a request.
    hero->m_Tier = 5;
    ASSERT_TRUE(Click(kPanel + "/EnableBox/ButtonAwaken"));
    // The tier is already too low at this first click, yet the toast names the materials, which
    // shows the order of the checks.
    EXPECT_EQ(Toast::LastText(), "Materials missing");
    // One id is enough for the condition's single hero; no owned hero has the number 8, so the
    // button looks at the count.
    slots[1]->SetListHeroIdMaterial({8});
    ASSERT_TRUE(Click(kPanel + "/EnableBox/ButtonAwaken"));
    EXPECT_EQ(Toast::LastText(), "Raise the tier first");
    hero->m_Tier = hero->m_MaxTier;
    ASSERT_TRUE(Click(kPanel + "/EnableBox/ButtonAwaken"));
    // The hero's id, then the slots' ids in slot order: 3 and 4 from the fill, 8 from above.
    EXPECT_TRUE(log.Contains("------ Enable hero 1 with 3,4,8"));
    RunFrames(2);
    EXPECT_TRUE(SentActions().empty());
}

TEST_F(PanelHeroEnableTest, TheLuaPanelComesThroughTheCheckedLoaderOnce) {
    GameContext::GetIntance().m_ServerGame->m_ServerId = 1;
    auto hero = Owned(1, 310, 10, 100, kForest);
    hero->m_CanGerma = true;
    *hero->m_ListLevelGerma = {3};
    panel->SetHeroModel(hero);
    // Called on top of SetHeroModel, which has already chosen the upgrade box; the single child
    // checked below shows that no second copy is added.
    panel->LoadPanelEpSao();
    RunFrames(2);
    engine::SceneObject* parent = Find(kPanel + "/PanelEpSaoParent");
    ASSERT_EQ(parent->childCount(), 1);  // no bundle 115 passed its check: the built-in copy
    EXPECT_NE(parent->GetChild(0)->Get<LuaBehaviour>(), nullptr);
    EXPECT_EQ(parent->GetChild(0)->Get<LuaBehaviour>()->GetLuaScriptName(), "PanelEpSao");

    *hero->m_ListLevelGerma = {-1};  // not upgradable after all
    // Server and flag still allow the upgrade, so a level of -1 is enough to refuse it. The box is
    // chosen anew by the SetHeroModel that follows.
    EXPECT_FALSE(panel->IsGermaEnable());
    panel->SetHeroModel(hero);
    EXPECT_EQ(Box(), "MaxStarBox");
}

// The downloaded Lua panel runs only from a bundle 115 that passed its signature check.
TEST_F(PanelHeroEnableTest, TheLuaPanelOfBundle115RunsOnlyWhenItsSignatureHolds) {
    // The test bundles are signed with a development key, so its public half has to be in the
    // settings before a bundle is registered.
    engine::SettingsStore::Current().SetString(BundleIntegrity::KEY_DEV_BUNDLE_PUBLIC_KEY,
                                               bundles::DevPublicKeyHex());
    // The asset sits under the path the loader asks for, and its child FromBundle is the mark by
    // which the two sources are told apart.
    const std::vector<bundletool::PackedAsset> assets{
        {PanelHeroEnable::kPanelEpSaoPath, "template", "PanelEpSao.json",
         bundles::B(R"({"children":[{"name":"FromBundle"}]})")}};
    struct Case {
        const char* name;
        bool sign;
        bool fromBundle;
    };
    for (const Case& c : {Case{"unsigned", false, false}, Case{"signed", true, true}}) {
        SCOPED_TRACE(c.name);
        // The manager is shared by both rows; a bundle left from an earlier one could answer for
        // the next.
        AssetBundleManager::GetInstance().UnloadAllAssetBundle();
        const std::string archive = bundles::Pack(assets, AssetBundleManager::BUNDLE_LUA, c.sign);
        // Registration itself refuses the unsigned archive, so the loader later finds no bundle
        // and takes the built-in copy.
        EXPECT_EQ(AssetBundleManager::GetInstance().RegisterBundle(
                      AssetBundleManager::BUNDLE_LUA,
                      engine::Bundle::LoadFromMemory(bundletool::Bytes(archive.begin(), archive.end()))),
                  c.sign);
        // A panel keeps what it has loaded, so each row needs a new one.
        PanelHeroEnable* fresh = PanelHeroEnable::Open();
        RunFrames(2);
        fresh->LoadPanelEpSao();
        ASSERT_TRUE(fresh->m_GoPanelEpSao);
        EXPECT_EQ(fresh->m_GoPanelEpSao->FindChild("FromBundle") != nullptr, c.fromBundle);
        EXPECT_EQ(fresh->m_GoPanelEpSao->Get<LuaBehaviour>() != nullptr, !c.fromBundle);
        engine::DestroyImmediate(fresh->sceneObject());
    }
    AssetBundleManager::GetInstance().UnloadAllAssetBundle();
}

TEST_F(PanelHeroEnableTest, RegressionIsGatedByStarsAndLocksAndHiddenWhenSwitchedOff) {
    auto nine = Owned(9, 1001, 9, 100, kForest);
    panel->SetHeroModel(nine);
    ASSERT_TRUE(Click(kPanel + "/ButtonRegress"));
    EXPECT_EQ(Toast::LastText(), "Only from 10 stars");
    // The id is stored even though the toast refuses the hero, so a stored id does not mean that
    // the gates were passed.
    EXPECT_EQ(StaticData::m_HeroIdToReplace, 9);

    // The replacement scene is not in this client: its gate answers.
    auto ten = Owned(10, 1001, 10, 100, kForest);
    panel->SetHeroModel(ten);
    ASSERT_TRUE(Click(kPanel + "/ButtonRegress"));
    EXPECT_EQ(StaticData::m_HeroIdToReplace, 10);
    EXPECT_EQ(Find("Canvas/PopupUnlockHeroConfirm(Clone)"), nullptr);
    EXPECT_EQ(Toast::LastText(), "Comming Soon");

    auto locked = Owned(11, 1001, 10, 100, kForest, true);
    panel->SetHeroModel(locked);
    ASSERT_TRUE(Click(kPanel + "/ButtonRegress"));
    RunFrames(2);
    EXPECT_EQ(TextOf("Canvas/PopupUnlockHeroConfirm(Clone)/Content/TextMessage"),
              "Locked in list\n<color=#E32C2C>Unlock to use</color>");
    ASSERT_TRUE(Click("Canvas/PopupUnlockHeroConfirm(Clone)/Content/ButtonUnlock"));
    RunFrames(2);
    // The test plays the server's answer. An empty vector is enough: the unlock works on the
    // heroes that were asked for, not on anything in the reply.
    Deliver(DataSender::HERO_UNLOCK_ALL, NetworkController::Selialize(pbdson::CommonVector{}));
    RunFrames(1);
    EXPECT_FALSE(locked->IsHeroLock());

    MiscData::m_HeroRegressionOn = false;
    // Setting a hero again makes the panel read the switch and hide the button.
    panel->SetHeroModel(ten);
    EXPECT_FALSE(IsActive(kPanel + "/ButtonRegress"));
}

TEST_F(PanelHeroEnableTest, TheMahoaPanelsRegressionAndItsClosedButton) {
    PanelHeroMahoa* mahoa = PanelHeroMahoa::Open();
    RunFrames(2);
    const std::string path = "Canvas/PanelHeroMahoa(Clone)";
    struct Case {
        int star;
        bool locked;
        std::string toast;
    };
    // The three rows walk the gates: under ten stars, locked, then neither, which reaches the
    // closed scene's toast.
    const Case cases[] = {{9, false, PanelHeroMahoa::kBelowTenStarsToast},
                          {12, true, "Locked in list"},
                          {12, false, "Comming Soon"}};
    // Raised before use, so the rows get 21, 22 and 23, and a stored id left over from the row
    // before cannot pass the check.
    int64_t id = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        mahoa->SetHeroModel(Owned(++id, 1001, c.star, 100, kForest, c.locked));
        ASSERT_TRUE(Click(path + "/ButtonRegress"));
        EXPECT_EQ(Toast::LastText(), c.toast);
        EXPECT_EQ(StaticData::m_HeroIdToReplace, id);
    }
    ASSERT_TRUE(Click(path + "/ButtonMahoa"));
    EXPECT_EQ(Toast::LastText(), PanelHeroMahoa::kNotYetToast);
}

}  // namespace
