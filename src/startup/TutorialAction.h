/*
 * Defines the steps a tutorial is made of: an integer action id, with a subclass for each kind of
 * step that needs more data. Each subclass fixes its id in its constructor, so a receiver looks at
 * m_ActionID first and casts to the matching subclass to read the rest. Steps are passive data
 * with public fields and carry out nothing themselves. TutorialManager builds them, keeps them in
 * ordered lists behind shared pointers and hands out the front one. Several ids have more than one
 * name, so a number gets its meaning from the scene that receives it.
 */
#pragma once
// Tutorial steps. A plain step carries only its action id, which names a control or an action that
// only the scene receiving it knows; the kinds below carry what their step needs.
#include <string>
#include <vector>

class TutorialAction {
public:
    // Handled by every scene's base.
    static constexpr int ACT_NONE = 0;
    // Sent as a TutorialActionNPCSay, which holds the texts.
    static constexpr int ACT_NPC_SAY = 1;
    static constexpr int ACT_NEXT_TUTORIAL = 3;
    static constexpr int ACT_LOAD_SCENE = 4;
    static constexpr int ACT_RUN_TUT_IF_SCENE = 5;
    // Ids the scenes act on (one id may mean different things in different scenes).
    static constexpr int ACT_BACK_SCENE = 2;
    static constexpr int ACT_COLLECT_QUEST = 6;
    static constexpr int ACT_RESUME_BATTLE = 7;
    static constexpr int ACT_PAUSE_BATTLE = 8;
    static constexpr int ACT_SUMMON_CLICK_BUTTON = 98;
    static constexpr int ACT_SUMMON_ORB = 99;
    static constexpr int ACT_STORY = 100;
    static constexpr int ACT_SET_NAME = 103;
    static constexpr int ACT_SCENE_HOME_TO_CAMP = 104;
    static constexpr int ACT_CAMP_OPEN_FORMATION = 105;
    static constexpr int ACT_CAMP_PICK_HEROES = 106;
    static constexpr int ACT_CAMP_FIGHT = 107;
    static constexpr int ACT_SCENE_HOME_TO_HEROES = 108;
    // 108 is also ACT_SCENE_HOME_TO_HEROES. The first campaign list sends it between pausing (8)
    // and resuming (7) the battle, the hero upgrade list sends it just before picking a hero
    // (109). One switch cannot list both names, because duplicate case values do not compile.
    static constexpr int ACT_BATTLE_X2 = 108;
    static constexpr int ACT_SCENE_HEROES_LIST_PICK_HEROES_1 = 109;
    static constexpr int ACT_SCENE_HEROES_LIST_UP_LEVEL = 110;
    static constexpr int ACT_SCENE_HEROES_CHANGE_VIEW_EQUIP = 111;
    static constexpr int ACT_SCENE_HEROES_LIST_QUICK_EQUIP = 112;
    static constexpr int ACT_SCENE_HEROES_LIST_CLOSE_POPUP = 113;
    static constexpr int ACT_CAMP_COLLECT_AUTO = 114;
    static constexpr int ACT_SUGGEST_CAMP_FIGHT = 115;
    static constexpr int ACT_SUGGEST_BACK_SCENE = 116;
    static constexpr int ACT_SCENE_HOME_TO_BAG = 117;
    static constexpr int ACT_SUGGEST_CAMP_COLLECT_AUTO = 117;
    static constexpr int ACT_SCENE_BAG_OPEN_TAB_SHARD = 118;
    static constexpr int ACT_SUGGEST_CAMP_QUICK_REWARD = 118;
    static constexpr int ACT_SUGGEST_EVENT_RAID = 119;
    static constexpr int ACT_CAMP_FIGHT_NOW = 120;
    // Same number as ACT_CAMP_FIGHT_NOW. The second campaign list sends 120 as a plain step, while
    // the fusion list sends it as a TutorialCombieShardHero, so the type has to be checked before
    // m_HeroId is read.
    static constexpr int ACT_SCENE_BAG_COMBIE_SHARD_HEROES = 120;
    static constexpr int ACT_SUGGEST_CHECK_IN = 121;
    static constexpr int ACT_SHOP_BUY_SUMMON = 122;
    static constexpr int ACT_SHOP_CLOSE = 123;
    static constexpr int ACT_SCENE_HOME_TO_SUMMON = 124;
    static constexpr int ACT_SHOP_OPEN = 125;
    static constexpr int ACT_SUMMON_HEROES_GEM = 126;
    static constexpr int ACT_SUGGEST_MISSION = 127;
    static constexpr int ACT_SUGGEST_FORGE = 128;
    static constexpr int ACT_SUGGEST_ARCHIEVEMENT = 129;
    static constexpr int ACT_SUGGEST_LUCKYSPIN = 130;
    static constexpr int ACT_SUGGEST_EVENT = 131;
    static constexpr int ACT_SCENE_HOME_GO_WORLD = 132;
    static constexpr int ACT_WORLD_GO_ARENA_CRYSTAL_CROWN = 133;
    static constexpr int ACT_WORLD_GO_GUILD = 134;
    static constexpr int ACT_WORLD_GO_TOWER = 135;
    static constexpr int ACT_WORLD_GO_TARVEN = 136;
    static constexpr int ACT_WORLD_GO_ISLAND = 137;
    static constexpr int ACT_WORLD_GO_BRAVE_TRIAL = 138;
    static constexpr int ACT_SCENE_HOME_GO_PET = 139;
    static constexpr int ACT_WORLD_GO_DUNGEON = 140;
    static constexpr int ACT_WORLD_GO_SEALED_LAND = 141;
    static constexpr int ACT_ARENA_GO = 142;
    static constexpr int ACT_WORLD_GO_EVENT_RAID = 143;
    static constexpr int ACT_WORLD_ATTACK_EVENT_RAID = 144;
    static constexpr int ACT_WORLD_BUTTON_ATTACK_EVENT_RAID = 145;
    static constexpr int ACT_ISLAND_SCROLL_ENEMY = 146;
    static constexpr int ACT_WORLD_PICK_HEROES = 147;
    static constexpr int ACT_SUGGEST_CHIEN_DOI = 148;
    static constexpr int ACT_CHECK_IN_CLICK_CHECKIN = 150;
    static constexpr int ACT_CHECK_IN_CLOSE_MESSAGE = 151;
    static constexpr int ACT_CHECK_IN_CLOSE_POPUP = 152;
    static constexpr int ACT_CHECK_IN_CLICK_MAILBOX = 153;
    static constexpr int ACT_CHECK_IN_CLICK_RECIEVE_ALL = 154;
    static constexpr int ACT_QUICK_REWARD_CLICK_OPEN = 155;
    static constexpr int ACT_QUICK_REWARD_CLICK_REWARD = 156;
    static constexpr int ACT_SCENE_HOME_TO_FUSION = 156;
    static constexpr int ACT_ISLAND_CLICK_ISLAND = 157;
    static constexpr int ACT_FUSION_PICK_WIN_CLASS = 157;
    static constexpr int ACT_ISLAND_CLICK_ATTACK = 158;
    static constexpr int ACT_TARVEN_FAKE_QUEST = 158;
    // 158 has three names: the attack in the island list, the fake quest in the tavern list and
    // the fuse click that ends the fusion list. The step tables write ids as bare numbers, so a
    // changed constant here needs the same change there.
    static constexpr int ACT_FUSION_CLICK_FUSE = 158;
    static constexpr int ACT_TARVEN_CLICK_QUEST = 159;
    static constexpr int ACT_TARVEN_CLICK_AUTO = 160;
    static constexpr int ACT_TARVEN_CLICK_START = 161;
    static constexpr int ACT_TARVEN_CLICK_COMPLETE = 162;
    static constexpr int ACT_ALLSTAR_GO = 15;
    static constexpr int ACT_SUMMON_HEROES_BASIC = 101;
    static constexpr int ACT_SUMMON_HEROES = 102;
    static constexpr int ACT_CLICK_CLOSE_POPUP_REWARD = 403;
    static constexpr int ACT_SUMMON_HERO_SHARD_1 = 404;
    static constexpr int ACT_SUMMON_HERO_SHARD_2 = 405;
    static constexpr int ACT_SUMMON_HERO_SHARD_3 = 406;
    static constexpr int ACT_SCENE_HEROES_LIST_PICK_HEROES_2 = 407;
    static constexpr int ACT_SCENE_HEROES_LIST_UP_LEVEL_2 = 408;
    static constexpr int ACT_OPEN_TOWER_2 = 409;
    static constexpr int ACT_OPEN_TRIAL = 410;
    static constexpr int ACT_SCENE_HOME_TO_BREED = 411;
    static constexpr int ACT_SCENE_BREED_TO_HELP = 412;
    static constexpr int ACT_SCENE_HOME_TO_VILLAGE = 413;
    static constexpr int ACT_VILLAGE_TO_EVENT_RAID = 414;

    // Explicit, so that a bare int is not turned into a step by accident. Without an argument the
    // step has id ACT_NONE.
    explicit TutorialAction(int actionId = ACT_NONE) : m_ActionID(actionId) {}
    // Virtual because steps are held as pointers to this base; it also makes the type polymorphic,
    // which a dynamic_cast to a subclass needs.
    virtual ~TutorialAction() = default;

    // Picks the handler in the receiving scene; unique neither across scenes nor across step
    // types.
    int m_ActionID;
};

// The helper says the texts one after another in the speech box. The helper id travels with the step;
// the box does not read it.
class TutorialActionNPCSay : public TutorialAction {
public:
    static constexpr int HELPER_NPC_1 = 1;
    static constexpr int HELPER_NPC_2 = 2;
    static constexpr int HELPER_NPC_3 = 3;

    // The texts are taken by value and moved, so a caller that passes a temporary or a moved
    // vector pays for no copy of the strings.
    explicit TutorialActionNPCSay(std::vector<std::string> texts, int helperId = HELPER_NPC_1)
        : TutorialAction(ACT_NPC_SAY), m_LstText(std::move(texts)), m_HelperId(helperId) {}
    // The same step with the arguments swapped; it delegates, so the id and the fields are set in
    // one place.
    TutorialActionNPCSay(int helperId, std::vector<std::string> texts)
        : TutorialActionNPCSay(std::move(texts), helperId) {}

    // Tests the number of texts, not their content: a list holding one empty string is not empty.
    bool IsEmptyText() const { return m_LstText.empty(); }
    // Replaces the whole list. Stored and current tutorial lists point to the same step objects,
    // so the new texts show up in both.
    void SetListText(std::vector<std::string> texts) { m_LstText = std::move(texts); }

    std::vector<std::string> m_LstText;
    int m_HelperId;
};

// Makes tutorial m_NextTutorial current and starts it.
class TutorialNext : public TutorialAction {
public:
    explicit TutorialNext(int nextTutorial)
        : TutorialAction(ACT_NEXT_TUTORIAL), m_NextTutorial(nextTutorial) {}
    // A TutorialManager tutorial id, not an action id: 3 here means TUT_CAMPAIGN_1, not
    // ACT_NEXT_TUTORIAL.
    int m_NextTutorial;
};

// Loads m_Scene unless it is the active scene already.
class TutorialLoadScene : public TutorialAction {
public:
    explicit TutorialLoadScene(std::string scene)
        : TutorialAction(ACT_LOAD_SCENE), m_Scene(std::move(scene)) {}
    std::string m_Scene;
};

// Done once scene m_Scene asks for it.
class TutorialRunTutIfScene : public TutorialAction {
public:
    explicit TutorialRunTutIfScene(std::string scene)
        : TutorialAction(ACT_RUN_TUT_IF_SCENE), m_Scene(std::move(scene)) {}
    std::string m_Scene;
};

// The hero list raises a hero to m_Level.
class TutorialUpLevelHeroes : public TutorialAction {
public:
    // Level(5) in the step tables becomes id 110 with m_Level 5.
    explicit TutorialUpLevelHeroes(int level)
        : TutorialAction(ACT_SCENE_HEROES_LIST_UP_LEVEL), m_Level(level) {}
    int m_Level;
};

// The fusion or bag scene points at the hero or shard of hero key m_HeroId.
class TutorialCombieShardHero : public TutorialAction {
public:
    explicit TutorialCombieShardHero(int heroId)
        : TutorialAction(ACT_SCENE_BAG_COMBIE_SHARD_HEROES), m_HeroId(heroId) {}
    int m_HeroId;
};

// The bag points at the shard of item key m_ItemKey.
class TutorialCombieShardHeroNew : public TutorialAction {
public:
    // Only the first shard step carries an item key; the stored list sends the following 405 and
    // 406 as plain steps.
    explicit TutorialCombieShardHeroNew(int itemKey)
        : TutorialAction(ACT_SUMMON_HERO_SHARD_1), m_ItemKey(itemKey) {}
    int m_ItemKey;
};

// A tutorial record by scene; the manager keeps a list of them that nothing fills.
struct TutorialData {
    bool IsEmptyText() const { return m_LstText.empty(); }
    void SetListText(std::vector<std::string> texts) { m_LstText = std::move(texts); }

    // -1 marks a record without a tutorial; it matches no TUT_ id.
    int m_TutorialId = -1;
    std::string m_SceneName;
    std::vector<std::string> m_LstText;
};
