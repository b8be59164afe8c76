/*
 * Declares a scene that is also a tab listener, so a tab change arrives at the object that holds
 * the item lists, filter values and grid references. The private Build and Show methods return
 * nothing, so their results show only in that shared state and in the scene. Gems go through more
 * state than the other kinds: two lists plus three filter values that outlive a single call.
 */
#pragma once
// The bag: five tabs of item grids (equipment, consumables, shards, artifacts, gems), the gem filters
// and bulk gem sale, and the use, choice-box, summon and sale flows with their reward display.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"
#include "frame/widgets/ITabListener.h"
#include "state/items/ItemModel.h"
#include "state/models/HeroClass.h"

namespace engine {
// Forward declarations are enough for the references and smart pointers below; a source file that
// calls into these types needs their full headers.
class Button;
class Canvas;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class ActionRepeatTimer;
class BonusModel;
class GridPoolGroup;
class ItemArtifact;
class ItemConsumable;
class ItemEquipment;
class ItemGem;
class ItemShard;
class TabManager;

class ItemListScene : public BaseScene, public ITabListener {
public:
    static constexpr const char* kSceneName = "ItemListScene";
    static constexpr const char* kLayoutPath = "Prefabs/ItemInfo/ItemListScene";
    // The TAB_ ids number the tab strips and the TAB_BUTTON_ ids the buttons of the item strip.
    // The ranges overlap: 2 is TAB_GEM_CLASS_SORT as a strip but TAB_BUTTON_CONSUMABLE as a
    // button, so a value means nothing until its kind is known.
    static constexpr int TAB_ITEM = 1;
    static constexpr int TAB_GEM_CLASS_SORT = 2;
    static constexpr int TAB_GEM_TYPE_SORT = 3;
    static constexpr int TAB_GEM_QUALITY_SORT = 4;
    static constexpr int TAB_BUTTON_EQUIPMENT = 1;
    static constexpr int TAB_BUTTON_CONSUMABLE = 2;
    static constexpr int TAB_BUTTON_SHARD = 3;
    static constexpr int TAB_BUTTON_ARTIFACT = 4;
    static constexpr int TAB_BUTTON_GEM = 5;
    // Summons from the bag offer at most this many at once.
    static constexpr int kSummonAtOnce = 10;
    // Copying a List copies pointers, not items, so a change made through one list is seen through
    // every copy.
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    static void RegisterScene();

    ItemListScene();
    // Must be defined where ActionRepeatTimer is a complete type, because destroying
    // m_TimerCheckShard deletes it; defaulting it here would not compile.
    ~ItemListScene() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    // Both arguments are plain ints, so the compiler will not catch a swap: the strip comes first,
    // then the button.
    void OnTabActive(int tabId, int buttonTabId) override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) override;

    void LoadData();
    void SetTitleForPanelGem(int setType);
    void ShowBonus();
    void ReloadScrollShard();

    void ButtonBackClick();
    void ButtonHeroesClick();
    void ButtonDictArtifactClick();
    void ButtonHelpGem();
    void ButtonSelectAllGem();
    void ButtonSellGemAll();

    // The click handlers take the pointer by value, which keeps the item alive for the whole call
    // even if a list holding it is rebuilt meanwhile.
    void OnEquipmentClick(std::shared_ptr<ItemEquipment> item);
    void OnConsumableClick(std::shared_ptr<ItemConsumable> item);
    void OnShardClick(std::shared_ptr<ItemShard> item);
    void OnArtifactClick(std::shared_ptr<ItemArtifact> item);
    void OnGemClick(std::shared_ptr<ItemGem> item);

    engine::Ref<engine::Canvas> m_Canvas;
    engine::Ref<TabManager> m_TabItems;
    engine::Ref<TabManager> m_TabSortingGemClass;
    engine::Ref<TabManager> m_TabSortingGemType;
    engine::Ref<TabManager> m_TabSortingGemQuality;
    engine::Ref<engine::SceneObject> m_GroupEquipment;
    engine::Ref<engine::SceneObject> m_GroupConsumable;
    engine::Ref<engine::SceneObject> m_GroupShard;
    engine::Ref<engine::SceneObject> m_GroupArtifact;
    engine::Ref<engine::SceneObject> m_GroupGem;
    engine::Ref<GridPoolGroup> m_PoolEquipment;
    engine::Ref<GridPoolGroup> m_PoolConsumable;
    engine::Ref<GridPoolGroup> m_PoolShard;
    engine::Ref<GridPoolGroup> m_PoolArtifact;
    engine::Ref<GridPoolGroup> m_PoolGem;
    engine::Ref<engine::SceneObject> m_GoButtonBack;
    engine::Ref<engine::SceneObject> m_GoButtonHeroHead;
    engine::Ref<engine::Transform> m_TransformContentShard;
    engine::Ref<engine::Text> m_textTitle;
    engine::Ref<engine::SceneObject> m_GoNotifyShard;
    engine::Ref<engine::SceneObject> m_GoButtonDictArtifact;
    engine::Ref<engine::SceneObject> m_GoImageBgrList;
    engine::Ref<engine::Button> m_BtnTabShard;
    engine::Ref<engine::SceneObject> m_GoHelpGem;

    // Written like a constant, but it is an ordinary member that can change per instance at run
    // time.
    bool FILTER_ZERO_ITEM = true;
    int currentCountItemConsumable = 0;
    int currentCountItemShard = 0;
    int currentCountItemEquipment = 0;
    int currentCountItemGem = 0;
    std::unique_ptr<ActionRepeatTimer> m_TimerCheckShard;
    // Shares ownership, so the item survives a refill of the consumable list; empty until first
    // assigned.
    std::shared_ptr<ItemConsumable> currIC;
    List<ItemGem> lstGem;
    List<ItemGem> lstGemFilterNew;
    HeroClass sortByGemClass = HeroClass::UNKNOWN;
    // Starts at -1, so a reset to the initial state must write -1, not 0.
    int sortBySetGemType = -1;
    EquipmentQuality sortByGemQuality = EquipmentQuality::UNKNOWN;
    std::shared_ptr<BonusModel> m_BonusModel;
    int selectAll = 1;

    // What the grids were last given (tests and the tutorial read them).
    List<ItemEquipment> m_ShownEquipment;
    List<ItemConsumable> m_ShownConsumable;
    List<ItemShard> m_ShownShard;
    List<ItemArtifact> m_ShownArtifact;

private:
    void FilterGems();
    // Takes the list as an argument, so the full or the filtered gems can be passed without
    // changing either.
    void ShowGems(const List<ItemGem>& gems);
    void ShowPage(int buttonTabId);
    void OnChoiceList(const engine::Bytes* data);
    void OnGemList(const engine::Bytes* data);
    void BuildEquipment(bool sort);
    void BuildConsumable();
    void BuildShard();
    void BuildArtifact(bool sort);
    void BuildGems(bool sort);
    // The shard cells shown, in grid order.
    std::vector<engine::SceneObject*> ShardCells() const;
};
