#pragma once
// What each feature a tour part walks must show and ask, checked on the part's run (TourChecks.h): the
// scenes and popups of the feature's section of the walk file and the texts it read there, and the game
// actions and event-service calls the stand-in recorded over the whole part (the part's other features
// ask some of the same ids, so each expected sequence is the part's own). A part's walk ends with status
// 0 only when no line went unfound, and the tour checks that first.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ClientWalk.h"
#include "TourChecks.h"
#include "requests/DataSender.h"

namespace e2e::tour {

namespace checks {

using Lines = std::vector<std::string>;
using Ids = std::vector<int>;
constexpr auto npos = std::string::npos;

// The values read from path in out, in order.
inline Lines Texts(const std::string& out, const std::string& path) {
    return LinesStarting(out, "walk: text " + path + " = ");
}

// What out printed from its first line starting with from up to the first line after it starting with to.
inline std::string Between(const std::string& out, const std::string& from, const std::string& to) {
    const size_t start = out.starts_with(from) ? 0 : out.find("\n" + from);
    if (start == npos) return {};
    const size_t end = out.find("\n" + to, start + 1);
    return out.substr(start, end == npos ? npos : end + 1 - start);
}

// The heroes: the hero list, the hero screen from a stand and from the list, a fusion, the summons, the
// orb summon and blessing, a tavern quest.

const std::string kHeroScreen = "PanelHeroInfo(Clone)/Content/";

// The number at the end of each level read ("Lv. 12" -> 12), in order.
inline std::vector<int> LevelsShown(const std::string& out) {
    std::vector<int> levels;
    for (const std::string& line : Texts(out, "PanelHeroPoint/TextLevel")) {
        const auto digits = line.find_last_not_of("0123456789");
        const std::string number = digits == npos ? line : line.substr(digits + 1);
        if (!number.empty()) levels.push_back(std::stoi(number));
    }
    return levels;
}

// Each of the ids is asked in turn, and the next of 470, 203 and 207 asked after it is 207.
inline void ExpectEachFollowedBy207(const Ids& requests, std::initializer_list<int> upgrades) {
    const Ids asked = Only(requests, {470, 203, 207});
    auto from = asked.begin();
    for (int id : upgrades) {
        from = std::find(from, asked.end(), id);
        ASSERT_NE(from, asked.end()) << id;
        ASSERT_NE(from + 1, asked.end()) << id;
        EXPECT_EQ(*(from + 1), 207) << id;
        ++from;
    }
}

// From the hub's hero button into the hero list: a sort from the sort menu, a faction tab, the
// dictionary and back to the owned list, a capacity bought (234), a sync (1004), back to the hub.
inline void HeroList(const PartRun& run) {
    EXPECT_EQ(Scenes(run.section("herolistwalk")), (Lines{"HeroListNewScene", "Home2Scene"}));
    EXPECT_EQ(Only(run.requests(), {234, 1004}), (Ids{234, 1004}));
}

// A hero stand opens the hero screen and its back button returns to the hub, whose stand answers again.
inline void HeroScreenFromAStand(const PartRun& run) {
    EXPECT_EQ(CountOf(Popups(run.section("heroscreenwalk", 0)), "PanelHeroInfo"), 2);
    // Each opening of the screen asks for the gem list, as the initial load does and each upgrade's
    // answer on the screen: the part opens it six times and upgrades four times.
    EXPECT_EQ(CountOf(Popups(run.out()), "PanelHeroInfo"), 6);
    EXPECT_EQ(Only(run.requests(), {900}).size(), 1u + 6u + 4u);
}

// From a stand, a hero levelled by one (470, then 207) and quick-equipped on the equipment tab (203,
// then 207).
inline void HeroLevelledFromAStand(const PartRun& run) {
    const std::vector<int> levels = LevelsShown(run.section("heroscreenwalk", 1));
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1], levels[0] + 1);
    ExpectEachFollowedBy207(run.requests(), {470, 203});
}

// From the hero list the same upgrades, then a stand opens the screen again; the hero list is in the
// client, so its button never answers "not available".
inline void HeroLevelledFromTheList(const PartRun& run) {
    const std::string& out = run.section("heroscreenwalk", 2);
    EXPECT_EQ(Scenes(out), (Lines{"HeroListNewScene", "Home2Scene"}));
    EXPECT_GE(CountOf(Popups(out), "PanelHeroInfo"), 2);
    const std::vector<int> levels = LevelsShown(out);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1], levels[0] + 1);
    // The stand's upgrades, then these.
    ExpectEachFollowedBy207(run.requests(), {470, 203, 470, 203});
}

// From the hub's fusion button into the hero fusion screen: after the status (810) the normal list
// shows; the five-star target is picked, its slots fill themselves, Fuse sends 230 and the reward is
// closed; back on the hub the hero list holds the made hero and none of the consumed ones.
inline void Fusion(const PartRun& run) {
    const std::string& out = run.section("fusionwalk");
    EXPECT_EQ(Scenes(out), (Lines{"FusingHeroScene", "Home2Scene", "HeroListNewScene", "Home2Scene"}));
    EXPECT_EQ(Texts(out, "TextTitle"), Lines{"All"});
    // Auto-fill: two of the four-star form, six four-star and four three-star forest heroes.
    const char* counts[] = {"2/2", "6/6", "4/4"};
    for (int slot = 1; slot <= 3; ++slot) {
        const Lines shown = Texts(out, "Background/Stage/Slot" + std::to_string(slot) + "/TextNumber");
        ASSERT_EQ(shown.size(), 1u) << slot;
        EXPECT_NE(shown[0].find(counts[slot - 1]), npos) << shown[0];
    }
    EXPECT_TRUE(Has(Popups(out), "PopupShowBonusEffect"));
    // 38 listed at login and one unsynced, which the hero list's sync brought in; 12 consumed, one made.
    const Lines capacity = Texts(out, "MiscInfo/TextHeroCapacity");
    ASSERT_EQ(capacity.size(), 1u);
    EXPECT_TRUE(capacity[0].starts_with("28/")) << capacity[0];
    // The forest heroes left: the five Ferns the fusion did not take and the made Thornwood.
    Lines names;
    for (int i = 0; i < 6; ++i) {
        const Lines name = Texts(out, "ScrollView/Viewport/Content/item_" + std::to_string(i) + "/TextName");
        ASSERT_EQ(name.size(), 1u) << i;
        names.push_back(name[0]);
    }
    EXPECT_EQ(CountOf(names, "Thornwood"), 1);
    EXPECT_EQ(CountOf(names, "Bramble"), 0);
    // The fusion screen's second visit, for the fused hero's brief, asks its status again.
    EXPECT_EQ(Only(run.requests(), {810, 230, 811}), (Ids{810, 230, 810}));
}

// The owned count of an "owned/capacity" text.
inline int Owned(const std::string& text) { return std::stoi(text); }

// The hero count read at the hub; into the summon scene for a free basic draw (211 type 1: the
// presentation, then 210) and a heroic ten with scrolls (211 type 6; the sample server draws four-star
// heroes there, so the reveal runs through); into the orb scene for a forest draw of one (212) and a
// blessing that is cancelled (215, 213, 214); then through the world map into the tavern: the board's
// first quest opened, auto-filled twice and started (227, then the board asked again), back to the map
// and into the tavern once the quest's second has passed, the complete quest collected (228) and its
// reward closed; back to the hub, whose hero list counts the twelve drawn heroes.
inline void SummonsAndTavern(const PartRun& run) {
    const std::string& out = run.section("summontavernwalk");
    EXPECT_EQ(Scenes(out),
              (Lines{"HeroListNewScene", "Home2Scene", "SummonScrollScene", "Home2Scene", "SummonOrbScene",
                     "Home2Scene", "WorldScene", "TarvenScene", "WorldScene", "TarvenScene", "WorldScene",
                     "Home2Scene", "HeroListNewScene", "Home2Scene"}));
    EXPECT_EQ(Only(run.requests(), {211, 212, 213, 214, 215}), (Ids{211, 211, 212, 215, 213, 214}));
    ExpectPopups(out, {"PopupTarvenQuest", "PopupShowBonusEffect"});
    // The sample board: five basic scrolls, two unlocked waiting quests at 5 gems each; after the first
    // quest is collected one is left.
    Lines tavern;
    for (const std::string& line : LinesStarting(out, "walk: text "))
        if (line.starts_with("ButtonGenQuestBasic/") || line.starts_with("GroupRefresh/"))
            tavern.push_back(line);
    EXPECT_EQ(tavern, (Lines{"ButtonGenQuestBasic/TextCost = 5", "GroupRefresh/ButtonRefresh/TextGem = 10",
                             "GroupRefresh/ButtonRefresh/TextGem = 5"}));
    EXPECT_EQ(Only(run.requests(), {222, 223, 224, 225, 226, 227, 228, 229}), (Ids{222, 227, 222, 222, 228}));
    // One free draw, ten with scrolls and one orb draw; the cancelled blessing gives the old hero back.
    const Lines counts = Texts(out, "MiscInfo/TextHeroCapacity");
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(Owned(counts[1]) - Owned(counts[0]), 12);
}

// From the fusion back to the hub and into the hero mastering: the daily quests listed (307), the waiting
// reward of the first quest collected (308, its reward shown) and the list asked again.
inline void DailyQuests(const PartRun& run) {
    const std::string& out = run.section("fusiondetailwalk");
    EXPECT_EQ(Texts(out, "PopupMasteringHero(Clone)/Content/BoxDailyQuest/QuestSumUp/TextDesc"),
              Lines{"Win 5 campaign battles"});
    ExpectPopups(out, {"PopupHeroBriefInfo", "PopupMasteringHero", "PopupShowBonusEffect"});
    const Ids quests = Only(run.requests(), {307, 308});
    const auto collect = std::find(quests.begin(), quests.end(), 308);
    ASSERT_NE(collect, quests.end());
    EXPECT_EQ(std::count(quests.begin(), quests.end(), 308), 1);
    EXPECT_NE(std::find(quests.begin(), collect, 307), collect);
    ASSERT_NE(collect + 1, quests.end());
    EXPECT_EQ(*(collect + 1), 307);
}

// The pets and the bag.

// From the hub into the pet scene: a pet activated (361), its popup opened, levelled (362), its first
// skill raised (364), and back to the hub.
inline void Pets(const PartRun& run) {
    const std::string& out = run.section("petswalk");
    EXPECT_EQ(Scenes(out), (Lines{"MonsterScene", "Home2Scene"}));
    EXPECT_TRUE(Has(Popups(out), "PopupPet"));
    EXPECT_EQ(LinesStarting(out, "walk: tap ").size(), 8u);
    EXPECT_EQ(Only(run.requests(), {361, 362, 363, 364, 365, 366}), (Ids{361, 362, 364}));
}

// From the hub into the bag: a consumable used (254 and its reward), the gem tab's quality filter,
// select-all and sale (905, then 900), the artifact catalogue and an artifact's detail, back to the hub.
inline void Bag(const PartRun& run) {
    const std::string& out = run.section("bagwalk");
    EXPECT_EQ(Scenes(out), (Lines{"ItemListScene", "Home2Scene"}));
    ExpectPopups(out,
                 {"PopupItemInfo", "PopupUseItemConsume", "PopupShowBonusEffect", "PopupShowAllArtifact"});
    // The initial load asks for the gems once before the walk.
    EXPECT_EQ(Only(run.requests(), {254, 900, 905}), (Ids{900, 254, 905, 900}));
}

// From the hub into the forge (a sword chosen on the weapon tab and forged, 252, then its reward), back
// to the hub, into the altar (a hero wearing gear previewed, 237, then given up, 209, its gear back with
// the reward), back to the hub, into breeding (two parents, breed: 285 then 284; a love potion, 287; the
// claim, 286 then 200 and the reward) and back to the hub; the campaign at stage 251, where they open.
inline void ForgeAltarBreed(const PartRun& run) {
    const std::string& out = run.section("forgealtarbreedwalk");
    EXPECT_EQ(Scenes(out),
              (Lines{"ForgeScene", "Home2Scene", "AltarScene", "Home2Scene", "BreedScene", "Home2Scene"}));
    // Six swords, one worn: five unworn make one; after it three are left.
    EXPECT_EQ(Texts(out, "BoxForge/TextNumberItemInput"), (Lines{"5/3", "3/3"}));
    EXPECT_NE(out.find("----- Altar gave back worn items: 1"), npos);
    ExpectPopups(
        out, {"PopupShowGameItems", "PopupShowBonusEffect", "PopupSelectHeroBreed", "PopupUseItemConsume"});
    // The initial load's 200 first.
    EXPECT_EQ(Only(run.requests(), {200, 252, 237, 209, 284, 285, 286, 287}),
              (Ids{200, 252, 237, 209, 284, 285, 284, 287, 286, 200, 284}));
}

// From the hub into the campaign: the chest collected (302) and its popup closed (300), a quick reward
// bought (354, 352) and its popup closed (354), the stage fought (279, then 304 from the line-up popup),
// the replay played through the battle scene and its result, back on the campaign with the next stage,
// and back to the hub; then through the world map into the tower screen, a turn bought (257), floor 1
// fought through the line-up popup (279, 217) and the battle scene, back on floor 2, its clear history
// opened and closed, and back through the world map to the hub.
inline void CampaignAndTowers(const PartRun& run) {
    const std::string& out = run.section("campaignwalk");
    EXPECT_EQ(Scenes(out),
              (Lines{"CampaignScene", "BattleScene", "CampaignScene", "Home2Scene", "WorldScene",
                     "TowerNewScene", "BattleScene", "TowerNewScene", "WorldScene", "Home2Scene"}));
    ExpectPopups(out, {"PopupCampaignReward", "PopupCampaignQuickReward", "PopupFormationDynamic",
                       "PopupBattleEnd", "PopupTowerHistory"});
    // The marker shows stage 159 (21-7) before the fight and the next one after it.
    EXPECT_EQ(Texts(out, "Stages/IslandCampaign(Clone)/TextNumber"), (Lines{"21-7", "21-8"}));
    // Floor 1 before the fight, floor 2 after it; the bought turn shows at once.
    EXPECT_EQ(LinesStarting(out, "walk: text GroupAttackStage/"),
              (Lines{"TextLevel = Floor 1", "TextTurnLeft = 4/8", "TextLevel = Floor 2"}));
    // The hub asks the campaign status once; the scene asks it and the quick-reward status when it starts
    // (and again when the battle brings it back), each popup's close asks its own; the tower screen asks
    // its status when it opens and when the battle brings it back. The campaign and the tower opened
    // again (for the token claim and a floor's details) ask theirs once more, and the second campaign
    // fight asks them as the first does.
    EXPECT_EQ(Only(run.requests(), {279, 300, 302, 304, 352, 354, 216, 257, 217}),
              (Ids{300, 300, 354, 302, 300, 354, 352, 354, 279, 304, 300, 354, 216, 257,
                   279, 217, 216, 300, 354, 216, 300, 354, 279, 304, 300, 354}));
}

// The campaign's token claim opens from its button; a tower floor's hero shows that floor's details (the
// stage above the current floor 2); back to the hub.
inline void TokenClaimAndFloorDetails(const PartRun& run) {
    ExpectPopups(run.section("campaigntokenswalk"), {"PopupCollectPelk"});
    const std::string& out = run.section("towerfloorswalk");
    EXPECT_EQ(Scenes(out), (Lines{"WorldScene", "TowerNewScene", "WorldScene", "Home2Scene"}));
    EXPECT_EQ(Texts(out, "ScrollTower/Viewport/Content/Stage1/TextLevel"), Lines{"Floor 3"});
    EXPECT_EQ(Texts(out, "PopupTowerLevelInfo(Clone)/Content/TextTitle"), Lines{"Floor 3"});
}

// Onto the home island: the gold mine's popup and its next level's details, the empty pit's build popup,
// the farm's; the built house opens its menu and research, the unbuilt one its build popup, whose build
// (413, then the island asked again) turns the next tap on it into its menu and research; the raid zone's
// boss and its assist list; back to the hub.
inline void IslandBuildings(const PartRun& run) {
    const std::string& out = run.section("islandbuildingswalk");
    EXPECT_EQ(Scenes(out), (Lines{"WorldScene", "CelestialScene", "WorldScene", "Home2Scene"}));
    Lines popups = Popups(out);
    std::erase(popups, "PopupBlockTouch");
    EXPECT_EQ(popups, (Lines{"PopupUpgradeMine", "PopupInfoBuilding", "PopupMakeBuilding",
                             "PopupUpgradeDaffodil", "PopupMenu", "PopupAGI", "PopupMakeBuilding",
                             "PopupMenu", "PopupMili", "PopupBossIsland", "PopupInvitationList"}));
    EXPECT_EQ(Only(run.requests(), {411, 413}), (Ids{411, 413, 411}));
}

// The shop, the spins and the pack shop.

// The hub's shop buys its first slot (121, then 128 again) and refreshes (122), the gold exchange pays
// its free portion (350, 351), the lucky spin spins once and runs an auto run of three (319, then four
// 320), each spin taking a ticket and showing the slot's reward, and the walk comes back to the hub. The
// server prices each step from its data. The casino walk opens the spin scene again, which asks its
// status (319) once more.
inline void ShopAndSpins(const PartRun& run) {
    const std::string& out = run.section("shopwalk");
    EXPECT_EQ(Scenes(out), (Lines{"LuckySpinScene", "Home2Scene"}));
    ExpectPopups(out, {"PopupShop", "PopupBuy", "PopupHandOfMidas", "PopupShowBonusEffect"});
    EXPECT_EQ(Only(run.requests(), {121, 122, 128, 319, 320, 321, 350, 351}),
              (Ids{128, 121, 128, 122, 128, 350, 351, 350, 319, 320, 320, 320, 320, 319}));
    // Each spin took one ticket: six, five after the spin of one, down to two over the auto run.
    const Lines tickets = Texts(out, "TextNumberTicket");
    ASSERT_GE(tickets.size(), 3u);
    EXPECT_EQ(tickets[0], "6");
    EXPECT_EQ(tickets[1], "5");
    EXPECT_EQ(tickets.back(), "2");
    for (size_t i = 1; i < tickets.size(); ++i)
        EXPECT_LE(std::stoi(tickets[i]), std::stoi(tickets[i - 1])) << "tickets came back";
    // Each spin showed the slot the server stopped on (slots 0, 3, 1, 5): 2000 gold for the spin of one;
    // three rewards over the auto run, the last its 20 diamonds.
    EXPECT_EQ(Texts(out, "PopupShowBonusEffect(Clone)/ScrollView/Viewport/Content"), Lines{"2000"});
    const std::string autoRun =
        Between(out, "walk: tap BoxSelectRotate/ButtonSpin3", "walk: tap GroupButtonSpin/ButtonAutoSpinChip");
    EXPECT_EQ(CountOf(Popups(autoRun), "PopupShowBonusEffect"), 3);
    EXPECT_NE(autoRun.find("--------- Gem changed 20/"), npos);
    // Nothing was refused on the way.
    EXPECT_EQ(out.find("Not enough"), npos);
}

// Through the pack shop: the hub's first-purchase button, the store-products loader, the pack list
// (620), the server's check (621), the desktop store's payment and its notice to the server, the reward
// (622 with the next 116) and the list again (620); the store hears the purchase confirmed only after the
// reward. Then the hub's add-gem button's token swap: the rates (1002), the cheapest confirmed (1003),
// its reward.
inline void PackShopAndTokenSwap(const PartRun& run) {
    const std::string& out = run.section("storewalk");
    EXPECT_EQ(LinesStarting(out, "walk: tap ").size(), 9u);
    EXPECT_EQ(Only(run.requests(), {116, 620, 621, 1002, 1003}), (Ids{620, 621, 116, 620, 1002, 1003}));
    const size_t paid = out.find("OnPurchaseSuccess. Product: 'kestrow.pack.1'");
    const size_t granted = out.find("---- Pack reward: 2,");
    const size_t confirmed = out.find("---- Store: purchase of kestrow.pack.1 confirmed");
    ASSERT_NE(paid, npos);
    ASSERT_NE(granted, npos);
    ASSERT_NE(confirmed, npos);
    EXPECT_LT(paid, granted);
    EXPECT_LT(granted, confirmed);
    // The swap's reward: 4 of the player's 12 tokens for 4 gems.
    EXPECT_NE(out.find("--------- Gem changed -4/8"), npos);
    EXPECT_EQ(Scenes(run.out()).back(), "Home2Scene");
}

// The island modes, the campaign past stage 270:
// - through the world map onto the home island: a mine collected (416), the main tower upgraded (412,
//   then the raid zone asked again, 417), daffodils bought (422), an enemy island attacked (419, the
//   replay, back at the raid zone); back to the hub;
// - through the world map into the sealed land: the dark faction's current level challenged (279, 652,
//   the replay, back on its list), a cleared level swept (651); back to the hub;
// - from the home menu into the event raid: a turn bought (318) and the first challenge fought (317, the
//   replay, back in the village with the raid popup open).
inline void IslandSealedLandAndEventRaid(const PartRun& run) {
    const std::string& out = run.section("islandmodeswalk");
    EXPECT_EQ(Scenes(out), (Lines{"WorldScene", "CelestialScene", "BattleScene", "CelestialScene",
                                  "WorldScene", "Home2Scene", "WorldScene", "SealedLand", "BattleScene",
                                  "SealedLand", "WorldScene", "Home2Scene", "BattleScene", "VillageScene"}));
    ExpectPopups(out, {"PopupUpgradeBuilding", "PopupBuyDaffodil", "PopupEventRaid", "PopupFormationDynamic",
                       "PopupBattleEnd", "PopupSmashBoss", "PopupBuyItem"});
    const Lines texts = LinesStarting(out, "walk: text ");
    const std::string levels = "BoxFactionLevel/ListLevel/Viewport/Content/";
    // The island: the tower at 1 before and 2 after.
    EXPECT_TRUE(Has(texts, "Map/Viewport/Content/Pits/Pit0/TextName = Gold Mine"));
    EXPECT_TRUE(Has(texts, "PopupUpgradeBuilding(Clone)/Content/TextCurrLvl = Lv.1"));
    EXPECT_TRUE(Has(texts, "PopupUpgradeBuilding(Clone)/Content/TextCurrLvl = Lv.2"));
    // The sealed land: the dark faction at level 5, then at 6 with 5 cleared.
    EXPECT_TRUE(Has(texts, levels + "item_1/TextMap = 5"));
    EXPECT_TRUE(Has(texts, levels + "item_0/TextMap = 5"));
    // The event raid: five turns, one bought, one spent on the fight.
    EXPECT_EQ(Texts(out, "PopupEventRaid(Clone)/Content/TextBattleRemain"), (Lines{"5/5", "6/5", "5/5"}));
    // The island and its raid zone ask their status when they start; the tower's upgrade asks the zone
    // again; the battle brings the island back; the AGI house's visit opens the island once more.
    EXPECT_EQ(Only(run.requests(), {411, 416, 412, 417, 419, 422}),
              (Ids{411, 417, 416, 412, 417, 422, 419, 411, 417, 411, 417}));
    EXPECT_EQ(Only(run.requests(), {650, 651, 652}), (Ids{650, 652, 650, 651}));
    // The popup reopened in the village asks its tab again.
    EXPECT_EQ(Only(run.requests(), {316, 317, 318}), (Ids{316, 318, 317, 316}));
}

// From the hub through the world map and the Zirurer hub into the brave trial: the current opponent
// opened and fought (658) through the line-up popup and the replay, back with the next stage current;
// badges bought (657) and a wounded hero healed (660) at the altar; a chest offer bought (662) and its
// reveal closed; back to the hub. Then through the world map into the dungeon: five heroes picked when
// the server asks (501, 502, answered by the sweep 503 and a status), stage 1 fought through the battle
// scene (504) and back on stage 2, the HP potion won with it picked up and used (510), stage 2 fought, the
// merchant of stage 3 paid (505), the skip switched on and stage 3 fought through the result popup, whose
// close asks the status again (500), and back to the hub.
inline void TrialThenDungeon(const PartRun& run) {
    const std::string& out = run.section("trialdungeonwalk");
    EXPECT_EQ(Scenes(out),
              (Lines{"WorldScene", "ZirurerScene", "BraveTrialScene2", "BattleScene", "BraveTrialScene2",
                     "WorldScene", "Home2Scene", "WorldScene", "DungeonScene", "BattleScene", "DungeonScene",
                     "BattleScene", "DungeonScene", "WorldScene", "Home2Scene"}));
    ExpectPopups(out, {"PopupBravePlayerNew", "PopupFormationDynamic", "PopupBattleEnd", "PopupAltarsOfTrial",
                       "PopupBuyItem", "PopupIdolOfHealing", "PopupTrialChest", "PopupShopChest",
                       "PopupShowBonusEffect", "PopupSelectHero", "PopupDungeonSmashItem", "PopupMessage",
                       "PopupDungeonBuyItem"});
    Lines trial, stages, potions;
    for (const std::string& line : LinesStarting(out, "walk: text ")) {
        if (line.starts_with("TextStage = "))
            stages.push_back(line);
        else if (line.starts_with("BoxHp/LotionHp0/TextNumber = "))
            potions.push_back(line);
        else if (!line.starts_with("PopupBattleEnd(Clone)/"))
            trial.push_back(line);
    }
    // Trial: stage 7 before the fight, 8 after it; 20 badges, one won, one bought, three spent on the
    // healing; chest 1's three offers less the bought one.
    EXPECT_EQ(trial, (Lines{"Ladder/Stage7/TextStage = 7", "GoContinue/TextContinue = Tap to continue",
                            "Ladder/Stage8/TextStage = 8",
                            "PopupAltarsOfTrial(Clone)/Content/GroupBadge/TextNumber = 22",
                            "PopupIdolOfHealing(Clone)/Content/GroupBadge/TextNumber = 19",
                            "PopupShopChest(Clone)/Content/TextTotalTurn = Offers left: 2"}));
    // Dungeon: each win moves the stage on; the skipped fight's result popup asks for stage 4. One HP
    // potion of the first kind from the sweep, one won with stage 1, then one used.
    EXPECT_EQ(stages, (Lines{"TextStage = Stage 1", "TextStage = Stage 2", "TextStage = Stage 3",
                             "TextStage = Stage 4"}));
    EXPECT_EQ(potions, (Lines{"BoxHp/LotionHp0/TextNumber = 3", "BoxHp/LotionHp0/TextNumber = 2"}));
    // The trial asks its opening and status when it opens and again when the battle brings it back; so
    // does its second visit (the blessings and idols) and its third (a stage's extra reward), and the
    // dungeon's second its status.
    EXPECT_EQ(Only(run.requests(), {655, 656, 657, 658, 660, 662}),
              (Ids{655, 656, 658, 655, 656, 657, 660, 662, 655, 656, 655, 656}));
    EXPECT_EQ(Only(run.requests(), {500, 502, 504, 505, 510}),
              (Ids{500, 502, 504, 500, 510, 504, 500, 505, 504, 500, 500}));
}

// The brave trial again: the rage blessing's icon opens its information; the altar's revival and blessing
// idols show the badges the first visit left (19 after the healing, less the chest offer's 3); then the
// dungeon's stage hero shows its heroes.
inline void TrialIdolsAndStageHeroes(const PartRun& run) {
    const std::string& out = run.section("trialidolswalk");
    EXPECT_EQ(Texts(out, "InformationBraveTrial(Clone)/Content/TextTitle"), Lines{"Rage"});
    EXPECT_EQ(Texts(out, "PopupIdolOfRevival(Clone)/Content/GroupBadge/TextNumber"), Lines{"16"});
    EXPECT_EQ(Texts(out, "PopupIdolOfBlessing(Clone)/Content/GroupBadge/TextNumber"), Lines{"16"});
    ExpectPopups(run.section("dungeonstageheroeswalk"), {"PopupDungeonStageHero"});
}

// The labyrinth, its slots and portal tapped on screen: a healing potion (614, the effect), a support
// (612, the flight), an enemy attacked (611, the replay, back, the walk and the relic picker, 613), revive
// all (617), the portal on the last row with a difficulty (615, the next floor), and back to the hub.
inline void Labyrinth(const PartRun& run) {
    const std::string& out = run.section("labyrinthwalk");
    EXPECT_EQ(Scenes(out), (Lines{"WorldScene", "ZirurerScene", "VuzivadidaScene", "BattleScene",
                                  "VuzivadidaScene", "WorldScene", "Home2Scene"}));
    ExpectPopups(
        out, {"PopupMessage", "PopupMFPlayerHeroes", "PopupMFChooseSupport", "PopupMFStage",
              "PopupFormationDynamic", "PopupBattleEnd", "PopupMFSelectRelic", "PopupMFChooseDifficulty"});
    // Floor 1, then floor 2 after the portal.
    EXPECT_EQ(Texts(out, "TextFloor"), (Lines{"Floor 1/10", "Floor 2/10"}));
    // Three consumables 2049 in the bag, one paid for reviving all.
    EXPECT_EQ(Texts(out, "PopupMFPlayerHeroes(Clone)/Content/GroupRevine/TextNum"), Lines{"2"});
    // Each choice, then the status again where the floor changes; the battle's return asks it too, and
    // the floor opened again for its relics.
    EXPECT_EQ(Only(run.requests(), {610, 611, 612, 613, 614, 615, 617}),
              (Ids{610, 614, 610, 612, 610, 611, 610, 613, 617, 615, 610}));
}

// The labyrinth again: its relic bag holds the relic picked after the fight (the second of the three
// offered, relic 3), whose card shows that relic's description.
inline void LabyrinthRelics(const PartRun& run) {
    EXPECT_EQ(Texts(run.section("labyrinthrelicswalk"), "PopupMFShowRelic(Clone)/Content/BoxDesc/TextDesc"),
              Lines{"Mages +15% attack."});
}

// From the hub through the world map into the arena hub; the crystal crown's offered rival attacked
// (333, 334, the replay, back in the arena); its records opened (329) and one replayed (97, back); the
// trial of champion attacked with two teams (341, 342, the replay, back); back through the arena hub and
// the world map to the hub.
inline void Arena(const PartRun& run) {
    const std::string& out = run.section("arenawalk");
    EXPECT_EQ(Scenes(out),
              (Lines{"WorldScene", "ArenaScene", "CrystalCrownScene", "BattleScene", "CrystalCrownScene",
                     "BattleScene", "CrystalCrownScene", "ArenaScene", "TrialOfChampionScene", "BattleScene",
                     "TrialOfChampionScene", "ArenaScene", "WorldScene", "Home2Scene"}));
    ExpectPopups(out, {"PopupFormationDynamic", "PopupBattleEnd", "PopupArenaBattleRecord"});
    // Each arena scene asks its status again when the battle brings it back; then a trial record is
    // replayed (97) on a second visit.
    EXPECT_EQ(Only(run.requests(), {327, 328, 329, 333, 334, 97, 336, 341, 342}),
              (Ids{327, 328, 327, 333, 328, 334, 328, 327, 329, 97,  328, 327, 327, 336,
                   327, 341, 336, 342, 336, 327, 327, 327, 336, 327, 97,  336, 327, 327}));
}

// From the hub through the world map into the arena hub of a player counted as new: its newbie boxes lead
// into the newbie crystal crown, which shows its own points (300, not the crystal crown's 1000), its
// reward table and rank tiers, and into the newbie trial of champions with its own points (300, not the
// trial's 1200) and reward table; back through
// the arena hub and the world map to the hub.
inline void ArenaNewbieLadders(const PartRun& run) {
    const std::string& out = run.section("arenanewbiewalk");
    EXPECT_EQ(Scenes(out), (Lines{"WorldScene", "ArenaScene", "CrystalCrownNewbieScene", "ArenaScene",
                                  "TrialOfNewbieScene", "ArenaScene", "WorldScene", "Home2Scene"}));
    ExpectPopups(out, {"PopupArenaRewardNew", "PopupRankDetail"});
    EXPECT_EQ(Texts(out, "PanelPlayerArenaInfo/TextPoint"), (Lines{"300", "300"}));
}

// The hub's leaderboard button opens the leaderboard; its back leads to the world map.
inline void Leaderboard(const PartRun& run) {
    EXPECT_EQ(Scenes(run.section("leaderboardwalk")), (Lines{"RankScene", "WorldScene", "Home2Scene"}));
}

// The guild.

// From the hub the guild button asks the guild status (427) of a player without a guild and opens the
// create-or-join popup, whose search list (408) offers the open guild first; joining it (402) enters
// the guild home (405, 830); the hall answers the roll call (463).
inline void GuildJoinedAndRollCall(const PartRun& run) {
    const std::string& out = run.section("guildwalk");
    const Lines texts = LinesStarting(out, "walk: text ");
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0],
              "PopupCreateGuild(Clone)/Content/BoxSearch/ListGuild/Viewport/Content/item_0/TextGuildName = "
              "Whisker Legion");
    EXPECT_EQ(texts[1], "PopupGuildHall(Clone)/Content/BoxInfo/TextGuildName = Whisker Legion");
    ExpectPopups(out, {"PopupCreateGuild", "PopupGuildHall", "PopupShowBonusEffect"});
    // The guild home asks the guild and the fund in one batch; the hall asks the guild again, and once
    // more after the roll call. Then the donation asks the fund again, and the home both again each time
    // it comes back: from the boss's battle, and from the war. The guild opened again (for the boss's
    // rewards) asks the status and the home both once more.
    EXPECT_EQ(Only(run.requests(), {402, 405, 408, 427, 463, 830}),
              (Ids{427, 408, 402, 405, 830, 405, 463, 405, 830, 405, 830, 405, 830, 427, 405, 830}));
}

// In the guild home (the player given Pelk for the donation): a donation (831), a normal skill upgraded
// (837), one summon (835), all closed again; the boss fought (514) and, back from its replay with the
// boss popup open, that popup closed; the war entered (2100, 2103 twice), an enemy base attacked (2105,
// its replay, back in the war), its log opened (2106); back through the guild home to the hub.
inline void GuildHomeBossAndWar(const PartRun& run) {
    const std::string& out = run.section("guildwalk");
    EXPECT_EQ(Scenes(out), (Lines{"GuildScene", "BattleScene", "GuildScene", "GuildWarScene", "BattleScene",
                                  "GuildWarScene", "GuildScene", "WorldScene", "Home2Scene"}));
    // The war map draws the player's guild (its leader on the stronghold), then the enemy's.
    const Lines texts = LinesStarting(out, "walk: text ScrollWarMapNew");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find(". Marrow"), npos) << texts[0];
    EXPECT_EQ(texts[1].find(". Marrow"), npos) << texts[1];
    // Both battles end on a result offering the tap to go back.
    EXPECT_EQ(LinesStarting(out, "walk: text PopupBattleEnd").size(), 2u);
    ExpectPopups(out, {"PopupGuildContribute", "PopupGuildSkill", "PopupGuildSkillUpgrade",
                       "PopupGuildSummon", "PopupBossGuild", "PopupGuildWarLog", "PopupGuildWarPlayerInfo",
                       "PopupFormationDynamic", "PopupBattleEnd"});
    // Each step once, in the order walked (the status and the war's lists are asked again on every entry),
    // then the status again as the guild button opens the guild once more.
    EXPECT_EQ(Only(run.requests(), {427, 408, 402, 463, 831, 837, 835, 514, 2105, 2106}),
              (Ids{427, 408, 402, 463, 831, 837, 835, 514, 2105, 2106, 427}));
    const Ids war = Only(run.requests(), {514, 2100, 2103, 2105});
    ASSERT_GE(war.size(), 4u);
    EXPECT_EQ(Ids(war.begin(), war.begin() + 4), (Ids{514, 2100, 2100, 2103}));
}

// The guild opened again: the boss popup's gift button shows the boss's ranking rewards; both closed, back
// through the guild home to the hub.
inline void GuildBossRewards(const PartRun& run) {
    const std::string& out = run.section("guildbossrewardswalk");
    EXPECT_EQ(Scenes(out), (Lines{"GuildScene", "WorldScene", "Home2Scene"}));
    EXPECT_EQ(Popups(out), (Lines{"PopupBossGuild", "PopupRankingRewards"}));
}

// The social features.

// On the hub the chat ticker shows the newest world message (103), and the settings popup's hide-VIP
// switch sends the flag (106), which the server keeps for the player's next messages.
inline void ChatSettings(const PartRun& run) {
    EXPECT_TRUE(Has(Popups(run.section("chatsettingwalk")), "PopupSettings"));
    EXPECT_NE(run.out().find("walk: text HotChat/GroupMessage/TextLine2 =  mira<color='#674F2C'>: Selling "
                             "nothing, just saying hi :)</color>"),
              npos);
    const Ids asked = Only(run.requests(), {103, 106});
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), 103);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), 106), 1);
}

// The number of each "------------- SHOW CHAT: " line, in order.
inline std::vector<int> ShownCounts(const std::string& out) {
    std::vector<int> counts;
    const std::string mark = "------------- SHOW CHAT: ";
    for (size_t at = out.find(mark); at != npos; at = out.find(mark, at + 1))
        counts.push_back(std::atoi(out.c_str() + at + mark.size()));
    return counts;
}

const std::string kChat = "PopupChatNew(Clone)/Content/";

// From the hub the chat button opens the chat on the world channel (103), a typed line is sent (102)
// and comes back in the reply as a new row, the guild tab asks for its channel (105: empty outside a
// guild), the chat closes; opened again at once, the world channel is shown from the store without
// asking, and closes again.
inline void ChatLineAndGuildChannel(const PartRun& run) {
    const std::string& out = run.section("chatwalk", 0);
    EXPECT_NE(out.find("walk: type " + kChat + "GroupInput/InputChat =  Hello from the walk"), npos);
    // The sixth row is the player's own line, trimmed, as the send's reply brought it back.
    EXPECT_NE(
        out.find("walk: text " + kChat + "ListChat/Viewport/Content/item_5/Content = Hello from the walk\n"),
        npos);
    EXPECT_EQ(CountOf(Popups(out), "PopupChatNew"), 2);
    // The world channel's five messages, then six with the player's own from the send's reply; the
    // guild's none (the sample player is in no guild); the world again from the store.
    const std::vector<int> shown = ShownCounts(out);
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[0], 5);
    EXPECT_NE(std::find(shown.begin(), shown.end(), 6), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), 0), shown.end());
    EXPECT_EQ(shown.back(), 6);
    // The popup's requests in order: the world history, the send, the guild history; the second opening
    // asks nothing (the home ticker may ask for the world channel on its own clock, before and after).
    const Ids asked = Only(run.requests(), {102, 103, 105});
    const auto send = std::find(asked.begin(), asked.end(), 102);
    ASSERT_NE(send, asked.end());
    EXPECT_EQ(std::count(asked.begin(), asked.end(), 102), 1);
    EXPECT_NE(std::find(asked.begin(), send, 103), send);
    Ids after;
    std::copy_if(send, asked.end(), std::back_inserter(after), [](int id) { return id != 103; });
    EXPECT_EQ(after, (Ids{102, 105}));
}

// The shared battle of the world channel (its third message) replayed from its row: 97 with its battle
// id, the battle scene, and back on the hub.
inline void ChatSharedBattle(const PartRun& run) {
    const std::string& out = run.section("chatwalk", 1);
    EXPECT_NE(out.find("item_2/Content = Look at this comeback!"), npos);
    EXPECT_EQ(Scenes(out), (Lines{"BattleScene", "Home2Scene"}));
    EXPECT_EQ(Only(run.requests(), {97}), Ids{97});
}

const std::string kFriends = "PopupFriend(Clone)/Content/";

// From the hub the friend button opens the friends popup on the friend list the login asked (448); every
// pending heart is sent and collected at once (445); an id typed on the adding tab is asked as a friend
// (434, after the recommendations 433); a request is accepted (432, 435); the popup closes.
inline void FriendsHeartsAndRequests(const PartRun& run) {
    const std::string& out = run.section("friendswalk", 0);
    ExpectPopups(out, {"PopupFriend", "PopupShowBonusEffect"});
    // The friends popup's own texts (the friend's profile read on the way is the tour's).
    Lines texts;
    for (const std::string& line : LinesStarting(out, "walk: text "))
        if (line.starts_with(kFriends)) texts.push_back(line);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_NE(texts[0].find("= Mirela"), npos) << texts[0];
    // 5 hearts at the start, 2 for each of the two hearts waiting.
    EXPECT_NE(texts[1].find("= 9"), npos) << texts[1];
    EXPECT_NE(texts[2].find("= 2"), npos) << texts[2];
    EXPECT_NE(texts[3].find("= 1"), npos) << texts[3];
    const Ids asked = Only(run.requests(), {430, 448, 445, 433, 434, 432, 435});
    ASSERT_GE(asked.size(), 2u);
    // The hub's status and the login's friend list come first, in either order.
    Ids first(asked.begin(), asked.begin() + 2);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (Ids{430, 448}));
    // The hub asks its status again when the chat's replay brings it back, before the friends; after
    // them the friend list is asked again when the popup next opens, and the status after each battle.
    EXPECT_EQ(Ids(asked.begin() + 2, asked.end()), (Ids{430, 445, 433, 434, 432, 435, 448, 430, 430}));
}

// A friendly battle (438) plays its replay and comes back to the hub with the friends popup open on the
// friend list.
inline void FriendlyBattle(const PartRun& run) {
    const std::string& out = run.section("friendswalk", 1);
    EXPECT_EQ(Scenes(out), (Lines{"BattleScene", "Home2Scene"}));
    EXPECT_EQ(CountOf(Popups(out), "PopupFriend"), 2);
    const Lines texts = LinesStarting(out, "walk: text ");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[1].find("= Mirela"), npos) << texts[1];
    EXPECT_EQ(Only(run.requests(), {438}), Ids{438});
}

// From the hub the friend button, the scouting tab (439), a scouting (444 after the 1.8 s search,
// answered with a fresh 439 in the same response) that finds a boss, the boss attacked with the line-up
// the friendly battle kept (443) and its replay, back on the hub with the friends popup open on its
// friend list, which the walk closes.
inline void ScoutBoss(const PartRun& run) {
    const std::string& out = run.section("scoutwalk");
    EXPECT_EQ(Scenes(out), (Lines{"BattleScene", "Home2Scene"}));
    ExpectPopups(out, {"PopupFriend", "PopupBlockTouch", "PopupAtkBossScout", "PopupFormationDynamic",
                       "PopupBattleEnd"});
    // The friends popup opens twice: from the hub's button, and on the hub after the battle.
    EXPECT_EQ(CountOf(Popups(out), "PopupFriend"), 2);
    // Ready to scout, then the boss of the sample file at full HP, attacked.
    const std::string scout = kFriends + "Panels/PanelScout/PanelScout(Clone)/";
    EXPECT_EQ(Texts(out, scout + "ButtonAct/Text"), (Lines{"Scout", "Attack"}));
    EXPECT_EQ(Texts(out, scout + "SliderHp/TextPercentHp"), Lines{"100%"});
    EXPECT_EQ(Texts(out, "PopupAtkBossScout(Clone)/Content/SliderHp/TextPercentHp"), Lines{"100%"});
    const Lines title = Texts(out, kFriends + "TextTitle");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_TRUE(title[0].starts_with("Friends")) << title[0];
    // The tab asks the status; the search asks 444 (its fresh status comes in the same response); the
    // attack sends 443.
    EXPECT_EQ(Only(run.requests(), {439, 443, 444, 446}), (Ids{439, 444, 443}));
}

// The daily quiz from the hub: the quiz button (275), then each of the day's five questions answered
// (276: the sample's right answers are A, C, B, D, A, the walk's A, B, B, A, A), its reward reveal
// closed, the 2 s pause and the next question, until the last reveal closes the quiz.
inline void Quiz(const PartRun& run) {
    const std::string& out = run.section("quizwalk");
    const std::string quiz = "PopupCrosswordPuzzles(Clone)/Content/";
    EXPECT_EQ(Texts(out, quiz + "TextIndexQuestion"),
              (Lines{"Question 1:", "Question 2:", "Question 3:", "Question 4:", "Question 5:"}));
    EXPECT_EQ(Texts(out, quiz + "TextCountDownNextQues"), Lines(4, "Next question in 2s"));
    EXPECT_EQ(CountOf(Popups(out), "PopupCrosswordPuzzles"), 1);
    EXPECT_EQ(CountOf(Popups(out), "PopupShowBonusEffect"), 5);
    // One 275, then one 276 per question, in order.
    EXPECT_EQ(Only(run.requests(), {275, 276}), (Ids{275, 276, 276, 276, 276, 276}));
}

// The event host.

// The event service's GETs of calls whose paths hold one of parts.
inline Lines CallsWith(const Lines& calls, std::initializer_list<const char*> parts) {
    Lines out;
    for (const std::string& call : calls)
        for (const char* part : parts)
            if (call.find(part) != npos) {
                out.push_back(call);
                break;
            }
    return out;
}

// No line of the program's output holds a session value (only the services' "{sessionId}" templates).
inline void ExpectNoSessionValue(const std::string& out) {
    for (size_t at = out.find("sessionId="); at != npos; at = out.find("sessionId=", at + 1))
        EXPECT_EQ(out.compare(at, 11, "sessionId={"), 0) << out.substr(at, 40);
}

const std::string kEventList = "Canvas/ListEvent/Viewport/Content/";

// From the hub's event button into the host on its week tab, the cool tab, the hero lottery opened from
// its headline (its rows from the event's own detail), and back to the hub.
inline void EventHostLottery(const PartRun& run) {
    const std::string& out = run.section("kvhostwalk", 0);
    EXPECT_EQ(Scenes(out), (Lines{"KvEventSCene", "Home2Scene"}));
    EXPECT_EQ(Texts(out, kEventList + "item_1"), Lines{"Hero lottery"});
    const std::string lottery =
        "EventDetail/KvHeroLotteryEvent(Clone)/ScrollView/Viewport/Content/KvCellHeroLottery(Clone)/";
    EXPECT_EQ(Texts(out, lottery + "TextLimit"), Lines{"The fifth hero at 6 stars"});
    EXPECT_EQ(Texts(out, lottery + "TextLimitCap"), Lines{"Achieved:"});
    // In order until the host opens again: the week list, the week's first event (its panel asks for it
    // once it is in the client), the cool list, the lottery's detail.
    Lines events;
    for (const std::string& call : run.calls()) {
        if (!call.starts_with("/events/") || call == "/events/detail/101") continue;
        if (!events.empty() && call.starts_with("/events/type/1/")) break;
        events.push_back(call);
    }
    ASSERT_EQ(events.size(), 3u);
    EXPECT_TRUE(events[0].starts_with("/events/type/1/")) << events[0];
    EXPECT_TRUE(events[1].starts_with("/events/type/2/")) << events[1];
    EXPECT_EQ(events[2], "/events/detail/5001");
}

// The panels of the cool tab: an offer of one left exchanged (confirmation, reveal, the reload showing it
// sold out, the price gone from the bag and the item got in it), a gift code typed with spaces and small
// letters redeemed, two heroes handed to a shelter offer (gone from the hero list), then back to the
// hub. The hero count and every cell of the bag's consumables are read before and after.
inline void EventHostCoolPanels(const PartRun& run) {
    const std::string& out = run.section("kvhostwalk", 1);
    EXPECT_EQ(Scenes(out),
              (Lines{"HeroListNewScene", "Home2Scene", "ItemListScene", "Home2Scene", "KvEventSCene",
                     "Home2Scene", "HeroListNewScene", "Home2Scene", "ItemListScene", "Home2Scene"}));
    EXPECT_EQ(Texts(out, kEventList + "item_2"), Lines{"Dust market"});
    EXPECT_EQ(Texts(out, kEventList + "item_3"), Lines{"Gift code"});
    EXPECT_EQ(Texts(out, kEventList + "item_4"), Lines{"Hero shelter"});
    EXPECT_EQ(Texts(out, "Offer1/OutOfStock"), Lines{"Out of stock"});
    // Two heroes fewer, the exchange's price of 10 paid.
    EXPECT_EQ(Texts(out, "MiscInfo/TextHeroCapacity"), (Lines{"38/120", "36/120"}));
    // The bag, cell by cell, before and after: the price of 10 magic dust went out of it (40 to 30) and
    // the revival potion the exchange gave came in (3 to 4); the other cells are as they were.
    std::vector<std::pair<std::string, std::string>> changed;
    int cells = 0;
    for (;; ++cells) {
        const Lines shown =
            Texts(out, "GroupConsumable/ScrollView/Viewport/Content/item_" + std::to_string(cells));
        if (shown.empty()) break;
        ASSERT_EQ(shown.size(), 2u) << cells;
        if (shown[0] != shown[1]) changed.emplace_back(shown[0], shown[1]);
    }
    EXPECT_GT(cells, 2);
    std::sort(changed.begin(), changed.end());
    EXPECT_EQ(changed, (std::vector<std::pair<std::string, std::string>>{{"3", "4"}, {"40", "30"}}));
    ExpectPopups(out,
                 {"PopupMessage", "PopupShowBonusEffect", "PopupShelterExchangeHero", "PopupSelectHero"});
    // The event service's GETs in order: each action, then the reload that shows it (the armourer's trade
    // only opened).
    Lines events;
    for (const std::string& call : run.calls())
        if (call.find("/kvx/") != npos || call.find("/kvreward/") != npos || call.find("/shelter/") != npos ||
            call == "/events/detail/5301")
            events.push_back(call);
    EXPECT_EQ(events,
              (Lines{"/events/kvx/detail/5201", "/events/kvx/exchange/5201/1", "/events/kvx/detail/5201",
                     "/events/kvreward/detail/5102", "/events/kvreward/gift/5102", "/events/detail/5301",
                     "/events/shelter/5301/1", "/events/detail/5301", "/events/kvx/detail/5203"}));
}

const std::string kPackCell =
    "EventDetail/KvPackValueEvent(Clone)/Scroll/Viewport/Content/KvCellPackValue(Clone)/";

// From the hub's event button to the host's month tab, the pack event opened from its headline, its
// first pack bought (the SDK script answers the payment, the program tells the stand-in of it before the
// client hears, the 116 poll brings the pack's reward and the reload shows one purchase fewer), and back
// to the hub.
inline void EventPack(const PartRun& run) {
    const std::string& out = run.section("kvpackwalk");
    EXPECT_EQ(Scenes(out), (Lines{"KvEventSCene", "Home2Scene"}));
    EXPECT_EQ(Texts(out, kEventList + "item_1"), Lines{"Treasure packs"});
    EXPECT_EQ(Texts(out, kPackCell + "TextNumbBuy"), (Lines{"Purchases left: 3", "Purchases left: 2"}));
    EXPECT_EQ(Texts(out, kPackCell + "ButtonAction/TextAction"), Lines{"19.99 $"});
    // In order: the pack event's detail, the store notice of its product, the reload after the payment
    // and the one after the reward's 116.
    EXPECT_EQ(CallsWith(run.calls(), {"kvpack", "PUT "}),
              (Lines{"/events/kvpack/detail/5501", "PUT /_store/notice/42?productId=kestrow.pack.20",
                     "/events/kvpack/detail/5501", "/events/kvpack/detail/5501"}));
    EXPECT_NE(std::find(run.requests().begin(), run.requests().end(), 116), run.requests().end());
    // The pack's 120 gems came with that 116.
    EXPECT_NE(out.find("Gem changed 120/"), npos);
    ExpectNoSessionValue(run.out());
}

// The event host's battle panels, the month list's battle events moved up (BattleEventsFirst): from the
// hub's event button to the month tab, the broken-space event 5401 selected, its stage under attack
// fought (the enemy popup, the line-up popup, its confirm: 602), the battle replayed, back in the host on
// the month tab with 5401 selected and a stamina item fewer, the boss 5402 hit once (its health and the
// mallets lower when it is opened again), a pack of the pack event 5501 bought (the payment answered by
// the SDK script, the store told, the 116 poll until the reward), then back to the hub; the giant's rewards
// and help are opened from the hub once more after that.
inline void EventBattles(const PartRun& run) {
    const std::string& out = run.section("kvbattlewalk");
    const std::string list = kEventList;
    const std::string rift = "Canvas/EventDetail/KvBrokenSpaceEventV2(Clone)/Content/";
    const std::string giant = "Canvas/EventDetail/KvFightBossEvent(Clone)/Content/";
    EXPECT_EQ(Scenes(out), (Lines{"KvEventSCene", "BattleScene", "KvEventScene", "Home2Scene"}));
    EXPECT_EQ(Texts(out, list + "item_1"), (Lines{"Rift of stages", "Rift of stages"}));
    EXPECT_EQ(Texts(out, list + "item_2"), Lines{"Mallet giant"});
    EXPECT_EQ(Texts(out, list + "item_3"), Lines{"Treasure packs"});
    EXPECT_EQ(Texts(out, "Canvas/" + kPackCell + "TextNumbBuy"),
              (Lines{"Purchases left: 3", "Purchases left: 2"}));
    // The pack's 120 gems came with a 116.
    EXPECT_NE(out.find("Gem changed 120/"), npos);
    ExpectNoSessionValue(run.out());
    // One stamina item spent on the fight.
    EXPECT_EQ(Texts(out, rift + "TextFeatValue"), (Lines{"50", "49"}));
    EXPECT_EQ(Texts(out, "PopupEnemyInfo(Clone)/Content/TextTitle"), Lines{"Rift 3"});
    // The giant hit once: half its health left before, a quarter after, five mallets spent.
    EXPECT_EQ(Texts(out, giant + "TextPercentHp"), (Lines{"50%", "25%"}));
    EXPECT_EQ(Texts(out, giant + "TextFeatValue"), (Lines{"40", "35"}));
    ExpectPopups(out, {"PopupFormationDynamic", "PopupBattleEnd", "PopupShowBonusEffect2"});

    // The event service in order: the week list, the month list, the rift's detail; after the battle
    // the month list again and the rift's detail, one stage on.
    Lines events;
    for (const std::string& call : run.calls())
        if (call.starts_with("/events/type/"))
            events.push_back(call.substr(0, call.find('/', 13)));
        else if (call.starts_with("/events/kvb/"))
            events.push_back(call);
    // The pack: its detail, the store notice of its product, the reload after the payment and the one
    // after the reward's 116.
    EXPECT_EQ(CallsWith(run.calls(), {"/events/kvpack/", "PUT "}),
              (Lines{"/events/kvpack/detail/5501", "PUT /_store/notice/42?productId=kestrow.pack.20",
                     "/events/kvpack/detail/5501", "/events/kvpack/detail/5501"}));
    // The hit's own reload 0.7 s later may come or not before the headline is tapped again.
    const auto hit = std::find(events.begin(), events.end(), "/events/kvb/hit/5402");
    ASSERT_NE(hit, events.end());
    EXPECT_EQ(Lines(events.begin(), hit + 1),
              (Lines{"/events/type/1", "/events/type/3", "/events/kvb/detail/5401", "/events/type/3",
                     "/events/kvb/detail/5401", "/events/kvb/detail/5402", "/events/kvb/hit/5402"}));
    // Up to the host's lists asked again (the giant's rewards and help opened once more).
    const auto again = std::find_if(
        hit + 1, events.end(), [](const std::string& call) { return call.starts_with("/events/type/"); });
    const Lines after(hit + 1, again);
    ASSERT_FALSE(after.empty());
    EXPECT_TRUE(after.size() == 1 || after.size() == 2) << "its reload perhaps, the panel opened again";
    EXPECT_EQ(after.back(), "/events/kvb/detail/5402");
    // The game actions in order: the attack, then the poll's 116 after the payment.
    const Ids battleAndPoll = Only(run.requests(), {DataSender::ATK_BROKEN_SPACE_NEW, 116});
    ASSERT_GE(battleAndPoll.size(), 2u);
    EXPECT_EQ(battleAndPoll[0], DataSender::ATK_BROKEN_SPACE_NEW);
    EXPECT_EQ(std::count(battleAndPoll.begin(), battleAndPoll.end(), DataSender::ATK_BROKEN_SPACE_NEW), 1);
    EXPECT_EQ(battleAndPoll.back(), 116);
}

}  // namespace checks

// The checks of each part, by the feature walked.
inline const FeatureCheck kFeatureChecks[] = {
    {"heroes", "the hero list", checks::HeroList},
    {"heroes", "the hero screen from a stand", checks::HeroScreenFromAStand},
    {"heroes", "a hero levelled from a stand", checks::HeroLevelledFromAStand},
    {"heroes", "a hero levelled from the hero list", checks::HeroLevelledFromTheList},
    {"heroes", "the fusion", checks::Fusion},
    {"heroes", "the summons and the tavern", checks::SummonsAndTavern},
    {"heroes", "the daily quests", checks::DailyQuests},
    {"pets-bag", "the pets", checks::Pets},
    {"pets-bag", "the bag", checks::Bag},
    {"forge-altar-breed", "the forge, the altar and a breeding", checks::ForgeAltarBreed},
    {"campaign-towers", "the campaign and the towers", checks::CampaignAndTowers},
    {"campaign-towers", "the token claim and a tower floor's details", checks::TokenClaimAndFloorDetails},
    {"campaign-towers", "the island's buildings and raid boss", checks::IslandBuildings},
    {"shop-spins", "the shop and the lucky spins", checks::ShopAndSpins},
    {"shop-spins", "the pack shop and the token swap", checks::PackShopAndTokenSwap},
    {"island-raid", "the island, the sealed land and the event raid", checks::IslandSealedLandAndEventRaid},
    {"trial-dungeon", "the brave trial, then the dungeon", checks::TrialThenDungeon},
    {"trial-dungeon", "the trial's blessings and idols, the dungeon stage's heroes",
     checks::TrialIdolsAndStageHeroes},
    {"labyrinth", "the labyrinth", checks::Labyrinth},
    {"labyrinth", "the labyrinth's relics", checks::LabyrinthRelics},
    {"arena", "the crystal crown, its records and the trial of champion", checks::Arena},
    {"arena-newbie", "the newbie ladders", checks::ArenaNewbieLadders},
    {"arena-newbie", "the leaderboard", checks::Leaderboard},
    {"guild", "the open guild joined and its roll call", checks::GuildJoinedAndRollCall},
    {"guild", "the guild home, its boss and the war", checks::GuildHomeBossAndWar},
    {"guild", "the boss's ranking rewards", checks::GuildBossRewards},
    {"social", "the chat settings", checks::ChatSettings},
    {"social", "a chat line and the guild channel", checks::ChatLineAndGuildChannel},
    {"social", "a shared battle replayed from the chat", checks::ChatSharedBattle},
    {"social", "the friends' hearts and requests", checks::FriendsHeartsAndRequests},
    {"social", "a friendly battle", checks::FriendlyBattle},
    {"social", "the scout boss", checks::ScoutBoss},
    {"social", "the quiz", checks::Quiz},
    {"events", "the event host's hero lottery", checks::EventHostLottery},
    {"events", "the event host's cool panels", checks::EventHostCoolPanels},
    {"events", "a pack of the pack event", checks::EventPack},
    {"event-battles", "the event host's battle panels", checks::EventBattles},
};

}  // namespace e2e::tour
