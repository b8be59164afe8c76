/*
 * Holds what the special event popup's components work on: references into the prefab tree, bound
 * by the templates, and the event on show, handed to LoadEventData as a shared pointer. The
 * check-in panel lists its day cells through a pool group, while the pack panel keeps one entry
 * per pack in parallel lists. Both panels take events by id in ProcessKEvent, and the pack panel
 * also has an Update.
 */
#pragma once
// The panels and cells of the special event popup: the special check-in with its day cells, the store
// packs with their payment and reward poll, and a button naming a special-event type.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "events/GameEventData.h"
#include "frame/base/MonoEventHandler.h"
#include "shop/store/RewardPushPoll.h"

namespace engine {
class Image;
class SceneObject;
class ScrollView;
class Text;
}  // namespace engine
class GameItem;
class HorizontalPoolGroup;

class ItemSpecialCheckin : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/SpecialEvent/ItemSpecialCheckin";
    void FillData(int index, const CheckinReward& reward);
    engine::Ref<engine::Image> m_ImgItem;
    engine::Ref<engine::Text> m_Number;
    engine::Ref<engine::Text> m_Label;
    engine::Ref<engine::SceneObject> m_ImgDone;
};

class PanelSpecialCheckin : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/SpecialEvent/PanelSpecialCheckin";
    static constexpr int GET_REWARD = 8002;
    void LoadEventData(std::shared_ptr<GameCheckinEvent> gameEvent);
    void CheckinClick();
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    engine::Ref<HorizontalPoolGroup> m_PoolGroup;
    engine::Ref<engine::SceneObject> m_ButtonCheckIn;
    engine::Ref<engine::Image> m_Bgr;
    bool m_InitPool = false;
    std::shared_ptr<GameCheckinEvent> m_GameEvent;
    // The claim URL asked last: only its reply is this panel's.
    std::string m_UrlClaim;
};

class PanelSpecialPack : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/SpecialEvent/PanelSpecialPack";
    static constexpr const char* kRewardCellPath = "Prefabs/ItemInfo/GameItem";
    // The template builds this many packs and passes the pack's number to ButtonActionClick, so
    // index 0 is Pack0 and index 1 is Pack1.
    static constexpr int kPacks = 2;
    static constexpr float kCellScale = 0.89f;
    void LoadEventData(std::shared_ptr<GamePackValueEvent> gameEvent, bool isRefresh);
    void ButtonActionClick(int index);
    void StartUpdateBonus();
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    engine::Ref<engine::Image> m_Bgr;
    engine::Ref<engine::Text> m_TitleLeft;
    engine::Ref<engine::Text> m_TitleRight;
    // The template fills the six lists from here to m_Buttons in one loop, in pack order, so entry
    // i of each belongs to the same pack. Adding to one list alone would break that match.
    std::vector<engine::Ref<engine::Text>> m_TxtVIPBonus;
    std::vector<engine::Ref<engine::Text>> m_TxtLimit;
    std::vector<engine::Ref<engine::Text>> m_TxtCost;
    // The Content object inside each pack's scroll view, not the view itself. It carries the
    // layout group and size fitter that arrange the reward cells.
    std::vector<engine::Ref<engine::SceneObject>> m_TfRewards;
    std::vector<engine::Ref<engine::ScrollView>> m_ScrollRect;
    std::vector<engine::Ref<engine::SceneObject>> m_Buttons;
    std::shared_ptr<GamePackValueEvent> m_GameEvent;
    // The reward cells of each pack, reused by the next fill.
    std::vector<std::vector<engine::Ref<GameItem>>> m_Cells;
    RewardPushPoll m_Poll;
    float m_CellWidth = 80;

private:
    void FitScroll(size_t index, size_t cells);
};

class ButtonSpecialEvent : public engine::Behaviour {
public:
    void InitButton(int typeEvent, const std::string& pathIcon, const std::string& name);
    void ButtonClick();
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_NameEvent;
    std::function<void(int)> m_ItemClickCB;
    int type_Event = -1;
};
