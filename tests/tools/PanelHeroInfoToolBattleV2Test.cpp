// The tool hero panel against a scripted server: the tabs a hero is allowed, the arrows, the save checks,
// and what the equipment (823) and gene (829) replies redraw.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ToolsFixture.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/TabManager.h"
#include "heroes/EpicEquipment.h"
#include "heroes/info/HeroPointSlide.h"
#include "heroes/info/HeroSlotArtifact.h"
#include "state/context/StaticData.h"
#include "tools/HeroBattleToolData.h"
#include "tools/PanelHeroChangeGenToolBattleV2.h"
#include "tools/PanelHeroEquipmentToolBattleV2.h"
#include "tools/PanelHeroInfoToolBattleV2.h"

namespace {

using tooltest::Encode;
using tooltest::Longs;
using Panel = PanelHeroInfoToolBattleV2;

// An instantiated template carries the "(Clone)" suffix in its name, so the paths must include it.
// `kBar` leads to the tab buttons and `kTabs` to the tab bodies; a button can be visible while its
// body is not.
const std::string kPanel = "Canvas/PanelHeroInfoToolBattleV2(Clone)";
const std::string kBar = kPanel + "/Content/TabBar/";
const std::string kTabs = kPanel + "/Content/Tabs/";

class PanelHeroInfoToolBattleV2Test : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        RegisterToolTemplates();
        dbfixture::AddHero(11, 5, HeroFaction::FOREST);
        StaticData::m_ToolBattle = std::make_shared<HeroBattleToolData>();
    }
    // Level 10 stays below the level at which the panel asks for the epic record (267), so that
    // request does not turn up in tests that leave the level alone.
    static std::shared_ptr<HeroModel> Hero(int64_t id, int star = 5) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = 11;
        hero->m_HeroId = id;
        hero->m_Star = star;
        hero->m_Level = 10;
        hero->m_Faction = HeroFaction::FOREST;
        return hero;
    }
    // Tool heroes in the store, in order.
    static Panel::HeroList Roster(const Longs& ids) {
        Panel::HeroList list;
        for (int64_t id : ids) list.push_back(Hero(id));
        *StaticData::m_ToolBattle->m_Heroes = list;
        // The store and the returned list share the same hero objects. Tests rely on this to see,
        // by comparing pointers, whether a reply put a new object in the store or kept the old
        // one.
        return list;
    }
    Panel* Open(std::shared_ptr<HeroModel> hero, const Panel::HeroList& list) {
        Panel* panel = Panel::ShowUp(std::move(hero), list);
        RunFor(0.5f);
        return panel;
    }
    // Counts since the test began, so a loop over cases has to compare with a count taken before
    // each pass.
    size_t Sent(int id) const {
        size_t n = 0;
        for (const auto& s : SentActions()) n += s.id == id ? 1 : 0;
        return n;
    }
    std::set<std::string> VisibleTabButtons() const {
        std::set<std::string> shown;
        for (const char* name : {"TabPoint", "TabAwaken", "TabChangeGen", "TabEquipment"})
            if (Shows(kBar + name)) shown.insert(name);
        return shown;
    }
    // Collects the texts of the point labels whose names start with `templateName`, in child
    // order. "HeroPointSlideUp" gives the gains, "HeroPointSlideDown" the losses, and the shorter
    // "HeroPointSlide" matches both. The list is also empty when the block itself does not exist.
    static std::vector<std::string> Labels(const std::string& templateName) {
        std::vector<std::string> texts;
        engine::SceneObject* block = engine::SceneObject::Find(kPanel + "/Content/HeroSpineInfo");
        if (!block) return texts;
        for (int i = 0; i < block->childCount(); ++i) {
            engine::SceneObject* child = block->GetChild(i);
            if (child->name().rfind(templateName, 0) == 0 && child->Get<HeroPointSlide>())
                texts.push_back(child->Get<engine::Text>()->text());
        }
        return texts;
    }
    // Builds the 823 reply for one hero. `points` goes in as given, so a test can send fewer than
    // the fourteen values that the comparison needs.
    static engine::Bytes EquipReply(int64_t id, std::vector<float> points, int star = 5) {
        pbdson::PbListHero list = tooltest::Heroes({id});
        list.aHero()[0].point() = std::move(points);
        list.aHero()[0].set_star(star);
        list.aHero()[0].set_treasure(3);
        return Encode(list);
    }
};

TEST_F(PanelHeroInfoToolBattleV2Test, TheTabsAHeroIsAllowedAndTheWorkspaceAskedOnlyForAnOwnedId) {
    struct Case {
        int64_t id;
        int star;
        std::set<std::string> buttons;
        bool asksWorkspace;
        int tabKept;  // the tab shown after asking the awakening tab and loading the hero again
    };
    // Awakening needs both an owned id and star 5: id 0 fails at star 5 and star 4 fails with id
    // 7. Id 0 also sends no 827, since there is no owned hero to ask the workspace for.
    const Case cases[] = {
        {0, 5, {"TabPoint", "TabChangeGen", "TabEquipment"}, false, Panel::TAB_HERO_POINT},
        {7, 4, {"TabPoint", "TabChangeGen", "TabEquipment"}, true, Panel::TAB_HERO_POINT},
        {7, 5, {"TabPoint", "TabAwaken", "TabChangeGen", "TabEquipment"}, true, Panel::TAB_HERO_AWAKEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " / " + std::to_string(c.star));
        // The count carries over from earlier passes, so the difference is what this panel sent.
        const size_t before = Sent(827);
        auto hero = Hero(c.id, c.star);
        Panel* panel = Open(hero, {hero});
        EXPECT_EQ(VisibleTabButtons(), c.buttons);
        EXPECT_EQ(Sent(827) - before, c.asksWorkspace ? 1u : 0u);
        EXPECT_EQ(panel->m_CurrentTabActive, Panel::TAB_HERO_POINT);
        EXPECT_TRUE(Shows(kTabs + "PanelHeroPoint"));
        panel->OnTabActive(0, Panel::TAB_HERO_AWAKEN);
        // Loading the hero again checks the shown tab against the tabs allowed. A hero without
        // awakening falls back to the point tab; the others stay where they were.
        panel->LoadHeroModel(hero, false);
        RunFrames(1);
        EXPECT_EQ(panel->m_CurrentTabActive, c.tabKept);
        // Every pass opens its panel under the same path, so an old one left in place could be
        // found instead of the new one.
        engine::DestroyImmediate(panel->sceneObject());
    }
}

TEST_F(PanelHeroInfoToolBattleV2Test, ArrowsWalkTheListAndStopAtItsEnds) {
    const auto list = Roster({1, 2, 3});
    Panel* panel = Open(list[0], list);
    EXPECT_FALSE(panel->m_GoButtonPrev->activeSelf());
    EXPECT_TRUE(panel->m_GoButtonNext->activeSelf());
    // The prev button is hidden at the first entry, but its handler is called directly here and
    // must still keep the index inside the list.
    panel->ButtonPrevClick();
    EXPECT_EQ(panel->currentHeroModel, list[0]);
    // Two steps lead from position 0 over 1 to 2, the last entry; the third click further down has
    // to stay there.
    panel->ButtonNextClick();
    panel->ButtonNextClick();
    EXPECT_EQ(panel->currentHeroModel, list[2]);
    EXPECT_TRUE(panel->m_GoButtonPrev->activeSelf());
    EXPECT_FALSE(panel->m_GoButtonNext->activeSelf());
    panel->ButtonNextClick();
    EXPECT_EQ(panel->currentHeroModel, list[2]);

    // A hero outside the list: next opens the second entry, previous nothing.
    auto stranger = Hero(9);
    // The second argument is a hero from outside the panel's list; loading it leaves the list as
    // it is, so the arrows go on working on heroes 1 to 3.
    panel->LoadHeroModel(stranger, false);
    panel->ButtonPrevClick();
    EXPECT_EQ(panel->currentHeroModel, stranger);
    panel->ButtonNextClick();
    EXPECT_EQ(panel->currentHeroModel, list[1]);
}

TEST_F(PanelHeroInfoToolBattleV2Test, OneObjectListedTwiceIsWalkedOnce) {
    auto a = Hero(1);
    auto b = Hero(2);
    auto sameIdOtherObject = Hero(2);
    // Five entries hold three different objects. Duplicates are told by object and not by hero id,
    // so `sameIdOtherObject` stays although its id is 2 like that of `b`. The first appearance
    // decides the order.
    Panel* panel = Open(a, {a, a, b, sameIdOtherObject, b});
    EXPECT_EQ(panel->m_LstHeroModel, (Panel::HeroList{a, b, sameIdOtherObject}));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "input : 5"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "output : 3"));
}

TEST_F(PanelHeroInfoToolBattleV2Test, TheSaveNeedsArtifactAmuletAndLineElseSends823WithTheIndexKept) {
    const auto list = Roster({5000000000LL});
    Panel* panel = Open(list[0], list);
    struct Case {
        int artifact, amulet, effect, index;
        const char* toast;
    };
    // Each row leaves a single value at -1, so each check is reached by itself. Effect and index
    // share one toast, and 0 is a valid value for both.
    const Case refused[] = {
        {-1, 3, 0, 0, "You need select Artifact"},
        {7, -1, 0, 0, "You need select Amulet"},
        {7, 3, -1, 0, "You need select effect of Amulet"},
        {7, 3, 0, -1, "You need select effect of Amulet"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.toast);
        panel->SaveEquipment(c.artifact, c.amulet, c.effect, c.index);
        EXPECT_EQ(Toast::LastText(), c.toast);
    }
    // This count covers all four refused rows, so the payload found below can come from the
    // complete call alone.
    EXPECT_EQ(Sent(823), 0u);
    panel->SaveEquipment(7, 3, 1, 2);
    RunFrames(1);
    ASSERT_EQ(SentPayloads(823).size(), 1u);
    EXPECT_EQ(SentPayloads(823)[0].aLong(), (Longs{5000000000LL, 7, 3, 1, 2}));
    // The chosen index is written to the shown hero at once, without waiting for the server's
    // reply.
    EXPECT_EQ(panel->currentHeroModel->m_StoneIndex, 2);
}

TEST_F(PanelHeroInfoToolBattleV2Test, AnEquipReplyUpdatesTheRosterAndShowsOnlyTheChangedPoints) {
    auto list = Roster({21, 22});
    // These are the values the reply is compared with. In the reply, attack is point 0, armor 1,
    // HP 2, speed 3, rage 4 and crit 8. Crit counts tenths of a percent: 75 - 50 = 25 shows as
    // +2.5%.
    list[0]->mp_Attack = 100;
    list[0]->mp_Armor = 0;
    list[0]->mp_Hp = 1000;
    list[0]->mp_Speed = 0;
    list[0]->mp_Crit = 50;
    Panel* panel = Open(list[0], list);
    // attack +25, armor same, HP -40, speed same, rage changed but never shown, crit +2.5 %
    Deliver(823, EquipReply(21, {125, 0, 960, 0, 999, 0, 0, 0, 75, 0, 0, 0, 0, 0}));
    RunFrames(1);
    const auto& roster = *StaticData::m_ToolBattle->m_Heroes;
    ASSERT_EQ(roster.size(), 2u);
    // The reply puts a new hero object in the store instead of changing the old one. The panel's
    // current hero and its list entry must both move to that object, or the arrows would lead back
    // to outdated values.
    EXPECT_NE(roster[0], list[0]);
    EXPECT_EQ(panel->currentHeroModel, roster[0]);
    EXPECT_EQ(panel->m_LstHeroModel[0], roster[0]);
    // Hero 22 is not in the reply, so its entry keeps the same object.
    EXPECT_EQ(panel->m_LstHeroModel[1], list[1]);
    auto tr = [](const char* key) { return I2LanguagesHelper::GetTranslation(key); };
    EXPECT_EQ(Labels("HeroPointSlideUp"),
              (std::vector<std::string>{tr("LBL_ATTACK") + " +25", tr("LBL_CRITICAL") + " +2.5%"}));
    // Armor and speed did not change and get no label. HP went from 1000 to 960 and is the single
    // loss.
    EXPECT_EQ(Labels("HeroPointSlideDown"), (std::vector<std::string>{tr("LBL_BLOOD") + " -40"}));
}

TEST_F(PanelHeroInfoToolBattleV2Test, AnEquipReplyWithFewerThanFourteenPointsSkipsTheComparison) {
    auto list = Roster({21});
    Panel* panel = Open(list[0], list);
    // 13 is the last count that is still too short, one below the fourteen points the comparison
    // reads; 0 covers a reply without any points.
    for (size_t count : {0u, 5u, 13u}) {
        SCOPED_TRACE(count);
        // Without this, the warning of the first pass would satisfy the check in the later ones.
        log.Clear();
        Deliver(823, EquipReply(21, std::vector<float>(count, 500.f)));
        RunFrames(1);
        EXPECT_TRUE(Labels("HeroPointSlide").empty());
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "point comparison is skipped"));
        // Skipping the comparison does not skip the update: the panel still shows the same object
        // that the store holds.
        EXPECT_EQ(panel->currentHeroModel, StaticData::m_ToolBattle->m_Heroes->front());
    }
}

TEST_F(PanelHeroInfoToolBattleV2Test, TheGeneTabSends829AndItsReplyShowsTabOne) {
    auto list = Roster({5000000001LL});
    list[0]->genHat = 4;
    list[0]->genEye = 5;
    Panel* panel = Open(list[0], list);
    PanelHeroChangeGenToolBattleV2& genes = *panel->m_PanelChangeGen;
    // The hair field is filled from `genHat`, and the faction field from the hero's faction.
    EXPECT_EQ(genes.m_InputHair->text(), "4");
    EXPECT_EQ(genes.m_InputFaction->text(), "4");  // forest
    panel->OnTabActive(0, Panel::TAB_HERO_CHANGE_GEN);
    EXPECT_TRUE(Shows(kTabs + "PanelChangeGen"));
    // A single field that is not a number stops the whole request, although the other fields are
    // valid.
    genes.m_InputTail->SetText("x");
    genes.OnClickChangeGen();
    RunFrames(1);
    EXPECT_EQ(Sent(829), 0u);
    genes.m_InputTail->SetText("9");
    genes.m_InputFaction->SetText("6");
    genes.OnClickChangeGen();
    RunFrames(1);
    ASSERT_EQ(SentPayloads(829).size(), 1u);
    const Longs sent = SentPayloads(829)[0].aLong();
    // The eight values are the hero id, six genes and the faction. Hair comes first among the
    // genes (4, as loaded) and tail last (9, as typed), so the two ends of the gene run fix its
    // order.
    ASSERT_EQ(sent.size(), 8u);
    EXPECT_EQ(sent[0], 5000000001LL);
    EXPECT_EQ(sent[1], 4);
    EXPECT_EQ(sent[6], 9);
    EXPECT_EQ(sent[7], 6);

    pbdson::PbHero changed = tooltest::Heroes({5000000001LL}).aHero()[0];
    // This reply carries a single hero, unlike the 823 reply, which carries a list.
    Deliver(829, Encode(changed));
    RunFrames(1);
    // After a gene change the panel leaves the gene tab and shows the points, now on a new hero
    // object with the same id.
    EXPECT_EQ(panel->m_CurrentTabActive, Panel::TAB_HERO_POINT);
    EXPECT_TRUE(Shows(kTabs + "PanelHeroPoint"));
    EXPECT_FALSE(Shows(kTabs + "PanelChangeGen"));
    EXPECT_NE(panel->currentHeroModel, list[0]);
    EXPECT_EQ(panel->currentHeroModel->m_HeroId, 5000000001LL);
    // A reply for a key the static data lacks keeps the shown hero.
    const auto shown = panel->currentHeroModel;
    // The message's `heroId` is the key into the static data, not the id of the owned hero. No row
    // has key 999, so no hero can be built from the reply.
    changed.set_heroId(999);
    Deliver(829, Encode(changed));
    RunFrames(1);
    EXPECT_EQ(panel->currentHeroModel, shown);
    EXPECT_TRUE(log.Contains("HeroList - Invalid hero key: 999"));
}

TEST_F(PanelHeroInfoToolBattleV2Test, CloseReloadsTheToolSceneAndBackDestroysThePanel) {
    // Closing loads this scene by name, so it must be registered first; a bare canvas is enough
    // for the check.
    engine::SceneManager::Register("ToolBattleV2", [](engine::SceneBuilder&) { MakeCanvas("Canvas"); });
    auto list = Roster({1});
    Open(list[0], list);
    ASSERT_TRUE(Click(kPanel + "/Content/ButtonBack"));
    RunFrames(1);
    EXPECT_FALSE(Find(kPanel));
    // The static pointer has to be cleared with the panel, since code that reads `Instance` would
    // otherwise reach a destroyed object.
    EXPECT_EQ(Panel::Instance, nullptr);
    Open(list[0], list);
    ASSERT_TRUE(Click(kPanel + "/Content/ButtonClose"));
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "ToolBattleV2");
}

TEST_F(PanelHeroInfoToolBattleV2Test, TheOlderPanelHasNoGeneTabAsksNoWorkspaceAndClosesInPlace) {
    auto list = Roster({1});
    auto* panel = PanelHeroInfoToolBattle::ShowUp(list[0], list);
    RunFor(0.5f);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Sent(827), 0u);
    const std::string v1 = "Canvas/PanelHeroInfoToolBattle(Clone)";
    EXPECT_FALSE(Find(v1 + "/Content/TabBar/TabChangeGen"));
    EXPECT_TRUE(Shows(v1 + "/Content/TabBar/TabEquipment"));
    EXPECT_EQ(PanelHeroInfoToolBattle::Instance, panel);
    // The two panel classes keep separate `Instance` pointers, so opening the older one leaves
    // this one null.
    EXPECT_EQ(Panel::Instance, nullptr);
    panel->SaveEquipment(7, 3, 1, 2);
    RunFrames(1);
    EXPECT_EQ(SentPayloads(823).back().aLong(), (Longs{1, 7, 3, 1, 2}));
    // The 823 payload is built in the same way as in the newer panel, but the older one does not
    // write the index to the hero, so `m_StoneIndex` stays 0.
    EXPECT_EQ(list[0]->m_StoneIndex, 0);
    ASSERT_TRUE(Click(v1 + "/Content/ButtonClose"));
    RunFor(1);
    // Here closing hides the panel and loads no scene, so the active scene is still not
    // "ToolBattleV2".
    EXPECT_FALSE(Shows(v1));
    EXPECT_NE(engine::SceneManager::GetActiveScene().name(), "ToolBattleV2");
}

}  // namespace

namespace {

TEST_F(PanelHeroInfoToolBattleV2Test, LockShareAndTheEpicReplyGoToTheShownHero) {
    auto list = Roster({5000000002LL});
    // Level 150 together with quality 5 makes the hero eligible for epic equipment.
    // `epicEquipment` is still null, which is what makes the panel send 267 on opening.
    list[0]->m_Level = 150;
    list[0]->m_Quality = 5;
    Panel* panel = Open(list[0], list);
    // An eligible hero above level 139 without its record asks for it once.
    ASSERT_EQ(SentPayloads(267).size(), 1u);
    EXPECT_EQ(SentPayloads(267)[0].aLong(), (Longs{5000000002LL}));
    // The button shown on an unlocked hero asks for the lock and sends 1; the one shown on a
    // locked hero sends 0.
    panel->ButtonNoLockClick();
    panel->ButtonLockedClick();
    panel->ButtonShareClick();
    EXPECT_TRUE(panel->m_GoBoxShare->activeSelf());
    // Choosing a target also closes the share box.
    panel->ButtonShareToWorldClick();
    EXPECT_FALSE(panel->m_GoBoxShare->activeSelf());
    RunFrames(1);
    const auto locks = SentPayloads(240);
    ASSERT_EQ(locks.size(), 2u);
    EXPECT_EQ(locks[0].aLong(), (Longs{5000000002LL, 1}));
    EXPECT_EQ(locks[1].aLong(), (Longs{5000000002LL, 0}));
    ASSERT_EQ(SentPayloads(102).size(), 1u);
    // The hero id is the last value of the share payload. It does not fit in 32 bits, so it also
    // shows that the id is not cut.
    EXPECT_EQ(SentPayloads(102)[0].aLong().back(), 5000000002LL);

    // The epic reply: a locked record for [0], nothing for a short reply.
    Deliver(267, Encode(tooltest::Vectors({{1, 2}})));
    RunFrames(1);
    // The first reply holds the two values 1 and 2, which is too short for a record, so the hero
    // keeps a null `epicEquipment` instead of a half-filled one.
    EXPECT_FALSE(panel->currentHeroModel->epicEquipment);
    Deliver(267, Encode(tooltest::Vectors({{0}})));
    RunFrames(1);
    ASSERT_TRUE(panel->currentHeroModel->epicEquipment);
    EXPECT_TRUE(panel->currentHeroModel->epicEquipment->isLock);
}

TEST_F(PanelHeroInfoToolBattleV2Test, TheOlderTabQuickEquipsAndCanMakeItsSlotsUnclickable) {
    auto list = Roster({5000000003LL});
    auto* panel = PanelHeroInfoToolBattle::ShowUp(list[0], list);
    RunFor(0.5f);
    // The panel holds the tab through another pointer type, so the cast also proves which tab
    // class the older panel really uses.
    auto* tab = dynamic_cast<PanelHeroEquipmentToolBattle*>(panel->m_PanelHeroEquipment.get());
    ASSERT_NE(tab, nullptr);
    // The older tab has no saved artifact-amulet slots, so the list is empty and must not be
    // indexed.
    EXPECT_TRUE(tab->m_ListSlotAA.empty());
    tab->ButtonQuickEquipClick();
    RunFrames(1);
    ASSERT_EQ(SentPayloads(203).size(), 1u);
    // Quick equip sends the hero id alone; the items are not part of the request.
    EXPECT_EQ(SentPayloads(203)[0].aLong(), (Longs{5000000003LL}));
    tab->DisableSlotEquipment();
    auto* button = tab->m_SlotArtifact->sceneObject()->Get<engine::Button>();
    ASSERT_NE(button, nullptr);
    // The slot keeps its button component and merely stops being interactable.
    EXPECT_FALSE(button->interactable());
}

}  // namespace
