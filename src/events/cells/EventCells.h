#pragma once
// The rows the event panels repeat. Each is filled by its owner through one operation and hands the
// owner a callback value (a ready claim URL or the record); only the owner sends requests. What sets
// the members' reward rows apart (reuse or rebuild, scale, item width, which models) is one table,
// kRowLooks, that the shared row code walks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "events/GameEventData.h"
#include "frame/timers/TimeStruct.h"
#include "state/models/ModelObject.h"

namespace engine {
class Image;
class ScrollView;
class SceneObject;
class Slider;
class Text;
class Template;
class TreeBuilder;
}  // namespace engine
class DauDanhTrangItem;
class GameItem;

namespace EventCells {

// How a member lays out its reward row.
enum class RowForm { Reuse, Rebuild };
enum class RowModels { Display, ItemsOnly };
struct RowLook {
    const char* member;
    RowForm form;
    float scale;      // of each item cell
    float itemWidth;  // per reward, for the scroll test
    RowModels models;
};
inline constexpr RowLook kRowLooks[] = {
    {"CellRewardAccumulatedEvent", RowForm::Reuse, 0.8f, 73, RowModels::Display},
    {"Cell7DaysLoginReward", RowForm::Rebuild, 1, 92, RowModels::Display},
    {"CellCheckinEvent", RowForm::Reuse, 1, 92, RowModels::Display},
    {"CellDiscountItemEvent", RowForm::Rebuild, 1, 92, RowModels::Display},
    {"CellExchangeGem", RowForm::Reuse, 1, 92, RowModels::Display},
    {"CellGrowthFundEvent", RowForm::Rebuild, 1, 92, RowModels::Display},
    {"CellHeroLottery", RowForm::Reuse, 0.8f, 73, RowModels::Display},
    {"CellPackEvent", RowForm::Reuse, 0.8f, 73, RowModels::Display},
    {"CellRewardDauDanhTrangEvent", RowForm::Rebuild, 1, 92, RowModels::Display},
    {"CellRewardTopRacingEvent", RowForm::Rebuild, 1, 92, RowModels::ItemsOnly},
    {"ItemMission7Day", RowForm::Reuse, 0.7f, 70, RowModels::Display},
};
const RowLook& LookOf(std::string_view member);

// The preview models of a server reward list, as the look asks.
std::vector<ModelObject> Models(const std::vector<int64_t>& rewards, const RowLook& look);
std::vector<ModelObject> Models(const std::vector<int>& rewards, const RowLook& look);

// Whether a row of that width scrolls with count rewards: width < itemWidth * count (none when 0); it
// returns to its start either way.
bool FitScroll(engine::ScrollView* scroll, float rowWidth, float itemWidth, size_t count);

// progress = min(value / target, 1); a target of 0 or less reads as reached.
float Progress(int64_t value, int64_t target);

// The rebuild form: container's children destroyed, one item cell per model made and filled; returns
// the width of one item (92 unless a made cell has a width of its own).
float RebuildRow(engine::SceneObject* container, const std::vector<ModelObject>& models);

}  // namespace EventCells

// Fields every reward row shares.
class EventRewardRow : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::SceneObject> m_TfRewards;
    engine::Ref<engine::ScrollView> m_ScrollRect;
    engine::Ref<engine::SceneObject> m_ButtonReceive;
    int m_EventId = -1;
    std::function<void(const std::string&)> cellCB;

protected:
    // The look's row from the reward list: reused or rebuilt cells, then the scroll test.
    void ShowRow(const std::vector<ModelObject>& models, const EventCells::RowLook& look, bool done);
    void SetButton(bool enabled, const std::string& sprite, const std::string& label);
    std::vector<engine::Ref<GameItem>> m_Cells;
};

class CellRewardAccumulatedEvent : public EventRewardRow {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/CellRewardAccumulatedEvent";
    // The row looks of the accumulation templates 2, 102 and 202.
    static constexpr const char* kTemplatePaths[] = {kTemplatePath,
                                                     "Prefabs/GameEvent/CellRewardAccumulatedEvent2",
                                                     "Prefabs/GameEvent/CellRewardAccumulatedEvent3"};
    static constexpr const char* kTopupScreen = "topup_screen";

    void ShowData(int eventId, const AccumulatedReward& eventReward);
    void ButtonActionClick();

    engine::Ref<engine::Text> m_TextPercent;
    engine::Ref<engine::Text> m_TextTitleLimit;
    engine::Ref<engine::Slider> m_Slider;
    engine::Ref<engine::Text> m_TextReceived;
    AccumulatedReward m_Reward;
    bool isComplete = false;
};

class Cell7DaysLoginReward : public EventRewardRow {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/Cell7DaysLoginReward";

    void ShowData(int eventId, const LoginReward& eventReward);
    void ButtonActionClick();

    engine::Ref<engine::Text> m_TextStatus;
    LoginReward m_Reward;
};

class CellDiscountItemEvent : public EventRewardRow {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/CellDiscountItemEvent";

    void ShowData(int eventId, const DiscountItemReward& eventReward);
    void ButtonActionClick();

    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<engine::Text> m_TextVip;
    engine::Ref<engine::Text> m_TextDiscount;
    engine::Ref<engine::Text> m_TextFullPrice;
    engine::Ref<engine::Text> m_TextPrice;
    engine::Ref<engine::Image> m_IconFullPrice;
    engine::Ref<engine::Image> m_IconPrice;
    DiscountItemReward m_Reward;
};

class CellCheckinEvent : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/CellCheckinEvent";

    void ShowData(int eventId, const CheckinReward& eventReward, engine::ScrollView* scroll);
    void SetTimeCountdown(int64_t time);
    void Update() override;

    engine::Ref<GameItem> m_GameItem;
    engine::Ref<engine::SceneObject> m_Cover;
    engine::Ref<engine::SceneObject> m_Tick;
    engine::Ref<engine::SceneObject> m_Flowing;
    engine::Ref<engine::Text> m_TextCountdown;
    int m_EventId = -1;
    CheckinReward m_Reward;
    TimeStruct m_TimeCountdown;
};

class CellPackEvent : public EventRewardRow {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/CellPackEvent";

    void ShowData(int eventId, const PackItem& pack);
    void ButtonActionClick();

    engine::Ref<engine::Text> m_TextLimit;
    engine::Ref<engine::Text> m_TextVip;
    engine::Ref<engine::Text> m_TextAction;
    PackItem m_Pack;
    // Gets [m_Data, m_ProductId].
    std::function<void(const std::vector<std::string>&)> itemBuyCB;
};

class CellExchangeGem : public EventRewardRow {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/CellExchangeGem";

    void ShowData(int eventId, const ExchangeGemItem& item);
    void ButtonActionClick();

    engine::Ref<engine::Text> m_TextLimit;
    engine::Ref<engine::Text> m_TextAction;
    engine::Ref<engine::Text> m_TextPrice;
    engine::Ref<engine::Image> m_ImageFeat;
    ExchangeGemItem m_Item;
    bool m_Enough = true;
    std::function<void(const ExchangeGemItem&)> itemBuyCB;
};

class CellRewardDauDanhTrangEvent : public EventRewardRow {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/CellRewardDauDanhTrangEvent";
    static constexpr const char* kItemTemplatePath = "Prefabs/GameEvent/DauDanhTrangItem";

    void ShowData(int eventId, const DauDanhTrangReward& eventReward, bool checkBuy);

    engine::Ref<engine::Text> m_TextStatus;
    engine::Ref<engine::Text> m_TextPercent;
    engine::Ref<engine::Slider> m_Slider;
    DauDanhTrangReward m_Reward;
};

namespace EventCells {
// The row templates above, with their buttons bound.
void RegisterTemplates();
}  // namespace EventCells

class CellGrowthFundEvent : public EventRewardRow {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/CellGrowthFundEvent";
    static constexpr int QUY_TRUONG_THANH_2_GET_REWARD = 6012;

    // TabActive 0 is the fund's purchase tab (qButtonLabel, IapID, qUrlNext), 1 its claim tab.
    void ShowData(int eventId, const GrowthFundReward& eventReward, const std::string& qButtonLabel,
                  const std::string& IapID, int TabActive, const std::string& qUrlNext);
    void ButtonActionClick();

    engine::Ref<engine::Text> m_TextStatus;
    engine::Ref<engine::Text> m_TextPercent;
    engine::Ref<engine::Slider> m_Slider;
    GrowthFundReward m_Reward;
    std::string iAPID;
    std::function<void()> m_CellButtonAction;
};

class SlotExchangeEquip;

class CellExchangeEquipEvent : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/CellExchangeEquipEvent";
    static constexpr int kSlots = 4;

    // dataSetChose: null leaves the "to" slots; empty shows their mystery covers; else [set, rewards...].
    void ShowData(const ExchangeEquipItem& exchangeEquip, const std::vector<int64_t>* dataSetChose);
    void ChooseSetCallback(const std::vector<int64_t>& list);
    void ButtonActionClick();

    engine::Ref<engine::Text> m_TextLimit;
    engine::Ref<engine::Text> m_TextAction;
    std::vector<engine::Ref<SlotExchangeEquip>> m_SlotsFrom;
    std::vector<engine::Ref<SlotExchangeEquip>> m_SlotsTo;
    std::vector<engine::Ref<engine::Image>> m_IconMaterials;
    std::vector<engine::Ref<engine::Text>> m_TextMaterials;
    int m_EventId = -1;
    ExchangeEquipItem m_Item;
    int64_t currSetSelect = -1;
    std::string listItemSelected;
    std::function<void(const std::string&)> actionCb;
    std::function<void(const std::vector<int64_t>&)> chooseSetCb;
    // Opens the set picker with the record's targets and the chosen set (the exchange panel sets it).
    std::function<void(const std::vector<int64_t>&, int64_t)> openSetPicker;

private:
    void FillTo(const std::vector<ModelObject>& models, bool blur);
};

namespace engine {
class CanvasSkeleton;
}

class ItemStatueControl : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/ItemStatueControl";

    void InitStatue(const StatueItem& data);
    void SetOrderLayer(int index);
    int GetOrderLayer() const { return m_OrderLayer; }
    bool GetStatusMove() const { return !m_Moving; }
    const StatueItem& GetDataStatue() const { return m_Data; }
    void MoveStatueToPoint(const std::vector<engine::Vec3>& points, float timeTransition, int direction);
    void ResetUIAfterMove();
    void Update() override;

    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::CanvasSkeleton> m_Skeleton;
    engine::Ref<GameItem> m_GameItem;
    StatueItem m_Data;
    std::function<void(int, int)> m_ItemClickCb;
    std::vector<engine::Vec3> m_Points;
    size_t m_NextPoint = 0;
    float m_Speed = 1;
    int m_Direction = 1;
    bool m_Moving = false;
    int m_OrderLayer = 0;
};
