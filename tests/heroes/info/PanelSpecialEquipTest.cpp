// The special-equipment tab: pictures and names by class and faction, locked and unlocked records,
// the info request for a hero without one, and the re-roll reply 268 showing its preview and
// applying its received reward; the upgrade buttons open the upgrade popup, whose close reloads the tab.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "heroes/EpicEquipment.h"
#include "heroes/HeroWidgetFixture.h"
#include "heroes/info/PanelSpecialEquip.h"
#include "items/CurvedItem.h"
#include "items/epic/PopupSpecialEquipUpgrade.h"
#include "net/proto/Envelope.h"
#include "state/DbFixture.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/models/HeroModel.h"

namespace {

// SetUp builds these names: the template is instantiated under the canvas, which adds "(Clone)",
// and the tab is its child "Special". Changing a name there breaks every path made from this one.
const std::string kTab = "Canvas/SpecialTab(Clone)/Special";

// Keeps the vectors in the given order, which matters because the reply is read by position.
pbdson::ListCommonVector Reply(const std::vector<std::vector<int64_t>>& vectors) {
    pbdson::ListCommonVector list;
    for (const auto& numbers : vectors) {
        pbdson::CommonVector v;
        v.aLong() = numbers;
        list.aVector().push_back(std::move(v));
    }
    return list;
}

// Reply 268: new values, six fee lists, a preview of 700 gems and 50 gold, gold received (now 9000,
// 500 added), the flags (enhance-armor set) and, unless cut short, the caps.
engine::Bytes RerollReply(bool withCaps) {
    // The first eight numbers fill the weapon's level, flat value, tier and percentage, then the
    // same four for the armor: weapon level 8 with 20000, armor percentage 30. The preview holds
    // pairs of kind and amount, while the received reward is a triple of kind, new total and
    // amount added.
    std::vector<std::vector<int64_t>> v = {{8, 20000, 9, 2000, 4, 1000, 13, 30, 0, 0, 0, 0},
                                           {1},
                                           {2},
                                           {3},
                                           {4},
                                           {5},
                                           {6},
                                           {2, 700, 1, 50},
                                           {1, 9000, 500},
                                           {0, 0, 1, 0}};
    // With the caps the reply has eleven vectors, without them ten, which the panel must turn down
    // as a whole.
    if (withCaps) v.push_back({80, 15});
    return NetworkController::Selialize(Reply(v));
}

// Hosts the tab by itself in a 900 by 600 box under the canvas. Tests hand a hero to the panel or
// deliver a reply, then read the labels, dots and sent payloads.
class PanelSpecialEquipTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        FrameTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        GameItem::RegisterTemplate();
        RevealTemplates::RegisterAll();
        herowidgets::PutAtlas(PanelSpecialEquip::kAtlas,
                              {"assassin", "mage", "ranger", "support", "warrior", "water", "yinyang",
                               "lightning", "earth", "forest", "fire"});
        // Registered before the Instantiate call below, because LoadTemplate looks the template up
        // by this name.
        engine::Templates::Register("Test/SpecialTab", [](engine::TreeBuilder& b) {
            b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            b.Child("Special", [](engine::TreeBuilder& s) {
                s.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 600});
                PanelSpecialEquip::BuildTab(s);
            });
        });
        engine::Instantiate(engine::Resources::LoadTemplate("Test/SpecialTab"), canvas);
        RunFrames(2);
        panel = Find(kTab)->Get<PanelSpecialEquip>();
    }

    // Leaves epicEquipment unset. A test that needs a record attaches one, and the test for the
    // info request relies on there being none.
    static std::shared_ptr<HeroModel> Hero(HeroClass clazz = HeroClass::MAGE,
                                           HeroFaction faction = HeroFaction::LIGHT) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = 6000000007LL;
        hero->m_Level = 140;
        hero->m_Quality = 5;
        hero->m_Class = clazz;
        hero->m_Faction = faction;
        return hero;
    }
    // Weapon first, then armor, each as level, flat value, tier and percentage: weapon 7, 12345,
    // 6, 1500 and armor 3, 900, 12, 25.
    static std::shared_ptr<EpicEquipment> Unlocked() {
        auto e = std::make_shared<EpicEquipment>();
        e->SetCurrentData(7, 12345, 6, 1500, 3, 900, 12, 25);
        return e;
    }
    // Calls the button's handler directly, without hit testing, so it works even when something
    // covers the button. The path must exist, as the result of Find is used unchecked.
    void Press(const std::string& path) {
        Find(path)->Get<engine::Button>()->onClick.Invoke();
        RunFrames(2);
    }

    // Not owned here; it belongs to the scene object built in SetUp.
    PanelSpecialEquip* panel = nullptr;
};

TEST_F(PanelSpecialEquipTest, PicturesAndNamesByClassAndFaction) {
    struct Case {
        // One number is cast to both enums. Classes have pictures for 1 to 5 and factions for 1 to
        // 6, so 6 tests a faction beside an unknown class, and 7 and 999 are unknown to both.
        int value;
        const char* classSprite;
        const char* factionSprite;
        const char* factionName;
    };
    const Case cases[] = {
        {1, "assassin", "water", "Water"},
        {2, "mage", "yinyang", "Yin-Yang"},
        {3, "ranger", "lightning", "Thunder"},
        {4, "support", "earth", "Earth"},
        {5, "warrior", "forest", "Wind"},
        {6, "", "fire", "Fire"},
        {7, "", "", ""},
        {999, "", "", ""},
    };
    for (const auto& c : cases) {
        auto hero = Hero(static_cast<HeroClass>(c.value), static_cast<HeroFaction>(c.value));
        hero->epicEquipment = Unlocked();
        panel->SetHeroModel(hero);
        // The same panel serves every case, so an empty name also proves that the previous picture
        // was cleared: 6 follows "warrior", and 7 follows "fire".
        EXPECT_EQ(herowidgets::SpriteOf(panel->m_ImgClass.get()), c.classSprite) << c.value;
        EXPECT_EQ(herowidgets::SpriteOf(panel->m_ImgFaction.get()), c.factionSprite) << c.value;
        // The armor takes its name from the faction and the weapon from the class. An unknown
        // faction leaves the name empty, whereas an unknown class reads "Unknown".
        EXPECT_EQ(TextOf(kTab + "/Armor/TextName"), c.factionName) << c.value;
    }
    EXPECT_EQ(TextOf(kTab + "/Weapon/TextName"), "Unknown");  // class 999
}

TEST_F(PanelSpecialEquipTest, AHeroWithoutARecordAsksForItEachTimeTheTabIsShown) {
    auto hero = Hero();
    panel->SetHeroModel(hero);
    // The same hero again, with no answer in between: the panel does not remember having asked, so
    // a second request goes out.
    panel->SetHeroModel(hero);
    RunFrames(1);
    const auto asked = SentPayloads(267);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].aLong(), (std::vector<int64_t>{6000000007LL}));

    hero->epicEquipment = Unlocked();
    // With a record attached, setting the hero sends nothing more and fills the labels at once.
    panel->SetHeroModel(hero);
    RunFrames(1);
    EXPECT_EQ(SentPayloads(267).size(), 2u);
    EXPECT_EQ(TextOf(kTab + "/Weapon/TextLevel"), "7");
}

TEST_F(PanelSpecialEquipTest, LockedAndUnlockedRecords) {
    auto hero = Hero();
    hero->epicEquipment = std::make_shared<EpicEquipment>();
    hero->epicEquipment->isLock = true;
    // The lock does not hide the notify dot: the armor's flag lights its dot on a locked record,
    // while the weapon's stays dark.
    hero->epicEquipment->haveNotifyUpgradeArmor = true;
    panel->SetDataPanel(hero);
    for (const char* piece : {"/Weapon", "/Armor"}) {
        const std::string p = kTab + piece;
        EXPECT_TRUE(Shows(p + "/Lock")) << piece;
        EXPECT_FALSE(Shows(p + "/Stars")) << piece;
        EXPECT_EQ(TextOf(p + "/TextLevel"), "0") << piece;
        EXPECT_EQ(TextOf(p + "/TextNormal"), "+0") << piece;
        EXPECT_EQ(TextOf(p + "/TextPercent"), "+0%") << piece;
    }
    EXPECT_FALSE(Shows(kTab + "/Weapon/Notify"));
    EXPECT_TRUE(Shows(kTab + "/Armor/Notify"));

    hero->epicEquipment = Unlocked();
    hero->epicEquipment->haveNotifyEnhanceATK = true;
    panel->SetDataPanel(hero);
    EXPECT_FALSE(Shows(kTab + "/Weapon/Lock"));
    EXPECT_TRUE(Shows(kTab + "/Weapon/Stars"));
    EXPECT_EQ(TextOf(kTab + "/Weapon/TextLevel"), "7");
    // The point groups thousands and is not a decimal mark: 12345 reads "+12.345" and 1500 reads
    // "+1.500%".
    EXPECT_EQ(TextOf(kTab + "/Weapon/TextNormal"), "+12.345");
    EXPECT_EQ(TextOf(kTab + "/Weapon/TextPercent"), "+1.500%");
    EXPECT_EQ(TextOf(kTab + "/Armor/TextLevel"), "3");
    EXPECT_EQ(TextOf(kTab + "/Armor/TextNormal"), "+900");
    EXPECT_EQ(TextOf(kTab + "/Armor/TextPercent"), "+25%");
    EXPECT_TRUE(Shows(kTab + "/Weapon/Notify"));
    EXPECT_FALSE(Shows(kTab + "/Armor/Notify"));
    // Tier 6: one star on the second arc; tier 12: two on the third.
    EXPECT_TRUE(Shows(kTab + "/Weapon/Stars/Curved/Star2_0"));
    // An arc stands for five tiers and only the current arc shows: 6 is 5 + 1, so the first arc is
    // dark and the second has one star; 12 is 10 + 2, so the third has stars 0 and 1 but not 2.
    EXPECT_FALSE(Shows(kTab + "/Weapon/Stars/Curved/Star1_0"));
    EXPECT_TRUE(Shows(kTab + "/Armor/Stars/Curved/Star3_1"));
    EXPECT_FALSE(Shows(kTab + "/Armor/Stars/Curved/Star3_2"));
}

TEST_F(PanelSpecialEquipTest, RerollShowsThePreviewAndAppliesTheReceivedReward) {
    auto hero = Hero();
    hero->epicEquipment = Unlocked();
    panel->SetHeroModel(hero);
    dbfixture::AddConsumable(ItemConsumable::ITEM_KEY_GOLD);
    dbfixture::AddConsumable(ItemConsumable::ITEM_KEY_GEM);
    GameContext::GetIntance().m_Gold = 100;
    GameContext::GetIntance().m_Gem = 5;
    Deliver(268, RerollReply(true));
    RunFrames(2);
    // The total from the reply replaces the purse. Adding the 500 to the old 100 would give 600
    // instead.
    EXPECT_EQ(GameContext::GetIntance().m_Gold, 9000);
    EXPECT_EQ(GameContext::GetIntance().m_Gem, 5);  // the preview is not applied
    engine::SceneObject* cells = Find("Canvas/PopupShowBonusEffect(Clone)/ScrollView/Viewport/Content");
    ASSERT_NE(cells, nullptr);
    int shown = 0;
    // Counts just the children that carry a GameItem, so other objects in the list do not disturb
    // the number.
    for (int i = 0; i < cells->childCount(); ++i) shown += cells->GetChild(i)->Get<GameItem>() ? 1 : 0;
    EXPECT_EQ(shown, 2);  // gems and gold of the preview, not the received gold alone
    ASSERT_TRUE(hero->epicEquipment);
    EXPECT_EQ(hero->epicEquipment->attackNormal, 20000);
    // The sixth fee list of the reply, {6}, lands here; a shift in the reading order would put
    // another number in its place.
    EXPECT_EQ(hero->epicEquipment->listFeeUpGradeAssetArmor, (std::vector<int64_t>{6}));
    EXPECT_TRUE(hero->epicEquipment->haveNotifyEnhanceArmor);
    // The label moves from 7 to 8 without the hero being set again, so the reply itself redraws
    // the tab.
    EXPECT_EQ(TextOf(kTab + "/Weapon/TextLevel"), "8");
    EXPECT_EQ(TextOf(kTab + "/Armor/TextPercent"), "+30%");
    EXPECT_TRUE(Shows(kTab + "/Armor/Notify"));
}

TEST_F(PanelSpecialEquipTest, AShortRerollChangesNothing) {
    auto hero = Hero();
    auto before = Unlocked();
    hero->epicEquipment = before;
    panel->SetHeroModel(hero);
    GameContext::GetIntance().m_Gold = 100;
    Deliver(268, RerollReply(false));
    RunFrames(2);
    // Compares pointers: the hero must keep the very same record object, not an equal copy.
    EXPECT_EQ(hero->epicEquipment, before);
    // The gold vector is complete in the short reply, yet it must not be applied; a reply is taken
    // whole or not at all.
    EXPECT_EQ(GameContext::GetIntance().m_Gold, 100);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupShowBonusEffect>(), nullptr);
    EXPECT_EQ(TextOf(kTab + "/Weapon/TextLevel"), "7");
}

TEST_F(PanelSpecialEquipTest, ButtonsUnlockUpgradeAndHelp) {
    auto hero = Hero();
    hero->epicEquipment = std::make_shared<EpicEquipment>();
    hero->epicEquipment->isLock = true;
    panel->SetHeroModel(hero);
    // The toast counter runs on across tests, so the checks compare with its value at this point.
    const int toasts = Toast::ShownCount();
    Press(kTab + "/Weapon/ButtonUpgrade");
    Press(kTab + "/Armor/ButtonUpgrade");
    EXPECT_EQ(Toast::ShownCount(), toasts);  // locked: nothing

    Press(kTab + "/Weapon/Lock/ButtonUnlock");
    const auto unlock = SentPayloads(264);
    ASSERT_EQ(unlock.size(), 1u);
    EXPECT_EQ(unlock[0].aLong(), (std::vector<int64_t>{6000000007LL}));

    // Unlocked, the button opens the upgrade popup on its piece; its close asks for the hero (207) and
    // shows the changed record here.
    PopupSpecialEquipUpgrade::RegisterTemplate();
    // Attached by hand, as no reply to the unlock request is delivered here.
    hero->epicEquipment = Unlocked();
    panel->SetDataPanel(hero);
    Press(kTab + "/Armor/ButtonUpgrade");
    EXPECT_EQ(Toast::ShownCount(), toasts);
    auto* popup = engine::SceneObject::FindFirst<PopupSpecialEquipUpgrade>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currentTabRankRole, PanelSpecialEquip::TYPE_ARMOR);
    // Changed behind the panel's back while the popup is open. The label still shows the old 3
    // until the close makes the panel read the record again.
    hero->epicEquipment->armorLevel = 9;
    popup->ClosePopup();
    RunFrames(2);
    EXPECT_EQ(TextOf(kTab + "/Armor/TextLevel"), "9");
    const auto asked = SentPayloads(207);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].aLong(), (std::vector<int64_t>{6000000007LL}));

    Press(kTab + "/ButtonHelp");
    EXPECT_TRUE(log.Contains("----- Request help:key_help_special_equip"));
}

}  // namespace
