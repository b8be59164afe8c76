/*
 * Declares the event rows as engine::Behaviour components, each with a kTemplatePath that names
 * its template. Apart from the hit effect, a row is filled by one call that takes its event data,
 * and it reaches its child widgets through Ref fields. Rows that declare a click method also have
 * a field for their entry's data and a std::function, so a tap can hand the entry or its figures
 * to the owner. No method here takes a callback, so the owner assigns those fields directly.
 */
#pragma once
// The event rows without a reward list of their own: ranking, top-racing, item and hero exchange,
// currency, mission and set rows, the hero-lottery row and the boss's hit effect. Members of the row
// family of EventCells.h.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "events/GameEventData.h"
#include "state/models/ModelObject.h"

namespace engine {
class CanvasSkeleton;
class Image;
class SceneObject;
class ScrollView;
class Text;
class Toggle;
}  // namespace engine
class ActionOnceTimer;
class GameItem;
class SlotExchangeEquip;

// Display only: it has no click method and no field for the entity, so a changed entry shows only
// after another ShowData call.
class CellBxhEvent : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/CellBxhEvent";
    void ShowData(const EventRankEntity& entity);
    engine::Ref<engine::Text> m_TextRank;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextFeat;
    engine::Ref<engine::Image> m_ImageAvatar;
    engine::Ref<engine::Image> m_ImageFeat;
};

class CellRewardTopRacingEvent : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/CellRewardTopRacingEvent";
    void ShowData(const TopRacingReward& reward);
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::SceneObject> m_TfRewards;
    engine::Ref<engine::ScrollView> m_ScrollRect;
};

class CellExchangeItemEvent : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/CellExchangeItemEvent";
    void ShowData(const ExchangeGemItem& item);
    void ItemClick();
    engine::Ref<GameItem> m_GameItem;
    engine::Ref<engine::SceneObject> m_OutOfStock;
    engine::Ref<engine::SceneObject> m_Limited;
    engine::Ref<engine::Text> m_TextCost;
    engine::Ref<engine::Image> m_ImageFeat;
    // Held by value, so a later click does not depend on the caller's item still being alive.
    ExchangeGemItem m_Item;
    int64_t m_Cost = 0;
    // Gets (cost amount, m_Remain).
    std::function<void(int64_t, int)> itemCb;
};

class CellExchangeHeroEvent : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/CellExchangeHeroEvent";
    void ShowData(const ExchangeHeroItem& item, float preferredWidth, engine::ScrollView* scroll,
                  float viewportWidth);
    void ActionClick();
    void Update() override;
    engine::Ref<engine::CanvasSkeleton> m_HeroSkeleton;
    engine::Ref<engine::SceneObject> m_GoLabelAction;
    engine::Ref<engine::Text> m_TextLabelAction;
    // A Ref, unlike the raw pointer that ShowData takes, so it can be tested before use on a later
    // frame.
    engine::Ref<engine::ScrollView> m_Scroll;
    ExchangeHeroItem m_Item;
    float m_PreferredWidth = 0;
    float m_ViewportWidth = 0;
    // Receives the whole item, so the owner needs no row index to know which one was meant.
    // Calling an empty std::function throws std::bad_function_call, so it has to be tested before
    // the call.
    std::function<void(const ExchangeHeroItem&)> m_ExchangeCallback;
};

class CellHeroLottery : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/CellHeroLottery";
    void ShowData(const AccumulatedReward& reward);
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TextDesc;
    engine::Ref<GameItem> m_TargetCell;
    engine::Ref<engine::SceneObject> m_FromItem;
    std::vector<engine::Ref<GameItem>> m_Cells;
};

class ItemExchangeControl : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/ItemExchangeControl";
    void InitItemExchange(const ItemExchange& item, bool showAdd);
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_TextValue;
    engine::Ref<engine::SceneObject> m_ButtonAdd;
};

class ItemMissionBrokenSpace : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/ItemMissionBrokenSpace";
    void InitData(const ItemBrokenSpace& mission);
    void AtkClick();
    engine::Ref<engine::Text> m_TextButton;
    engine::Ref<engine::Image> m_Background;
    ItemBrokenSpace m_Mission;
    std::function<void(const ItemBrokenSpace&)> atkClickCb;
};

class ItemMission7Day : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/ItemMission7Day";
    void InitData(const MissionItem& mission);
    void ActionClick();
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TextLabel;
    engine::Ref<engine::Image> m_ButtonImage;
    engine::Ref<engine::SceneObject> m_Button;
    engine::Ref<engine::SceneObject> m_TfRewards;
    engine::Ref<engine::ScrollView> m_ScrollRect;
    std::vector<engine::Ref<GameItem>> m_Cells;
    MissionItem m_Mission;
    std::function<void(const MissionItem&)> actionCb;
};

class ItemSetEquip : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/ItemSetEquip";
    // m_Slots is a vector, so this constant does not fix its length; a loop over the slots still
    // has to respect m_Slots.size().
    static constexpr int kSlots = 4;
    void FillData(int index, const std::vector<int64_t>& info, bool isSelected);
    void ItemClick();
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Toggle> m_Toggle;
    std::vector<engine::Ref<SlotExchangeEquip>> m_Slots;
    // An owned vector of the type itemClickCB takes, so a tap does not rely on the caller's list
    // outliving the fill.
    std::vector<int64_t> m_Info;
    std::function<void(const std::vector<int64_t>&)> itemClickCB;
};

class EffectHitBoss : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/EffectHitBoss";
    // ActionOnceTimer is only forward-declared here, and a unique_ptr needs the complete type to
    // delete it. The constructor and destructor are therefore defined outside this header, where
    // the timer's definition is included; defaulting them here would break files that include only
    // this header.
    EffectHitBoss();
    ~EffectHitBoss() override;
    void PlayEffect();
    void Update() override;
    engine::Ref<engine::CanvasSkeleton> m_Skeleton;
    float m_DurationEffect = 0.2f;
    std::unique_ptr<ActionOnceTimer> m_HideTimer;
};

namespace EventItemCells {
void RegisterTemplates();
}  // namespace EventItemCells
