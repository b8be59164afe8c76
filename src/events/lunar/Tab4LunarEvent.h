/*
 * Pairs the packs a server reply describes with the widgets that show them. A
 * LunarEventDefineDataTab4 is one parsed row with its pack, a DefineDataPack is one set of
 * widgets, and the tab matches the two by position. The tab also keeps the reward cells of the
 * upper and lower pack and the poll that runs after a payment.
 */
#pragma once
// Lunar tab 4: store packs bought through the publisher's payment, then the reward push (116) polled.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "events/lunar/LunarNewYearPopup.h"
#include "shop/store/RewardPushPoll.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class GameItem;

// ParseData fills this with a brace list in declaration order. Moving a field shifts values into
// the wrong members, and adding a constructor ends the aggregate initialisation.
class LunarEventDataPack {
public:
    int m_Id = 0;
    std::string m_Item;
    int m_Quantity = 0;
    // Used as the lookup key of the store item; the price the player reads is the store's
    // localized text, not this number.
    int m_Price = 0;
    int m_VipExp = 0;
    std::string m_Data;
    std::string m_IapProductId;
};

class LunarEventDefineDataTab4 {
public:
    std::string m_Image;
    std::string m_Tiltle;
    std::string m_Desc;
    std::string m_ImgType;
    LunarEventDataPack m_Pack;
};

class DefineDataPack {
public:
    engine::Ref<engine::Text> m_TextExp;
    engine::Ref<engine::Text> m_TextTiltle;
    engine::Ref<engine::Image> m_ImgButtonBuy;
    engine::Ref<engine::Text> m_LabelButton;
    engine::Ref<engine::Text> m_TextLimit;
    engine::Ref<engine::Image> m_ImgPack;
    engine::Ref<engine::SceneObject> m_TfReward;
};

class Tab4LunarEvent : public LunarEventDefineTab {
public:
    static DataTabLunarEvent m_dataTab;

    void Awake() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void GetDataTab(const DataTabLunarEvent& data) override;
    void ParseData(const std::string& json) override;
    void RequestData() override;
    void BuyPack(int id);
    void StartUpdateBonus();

    engine::Ref<engine::SceneObject> m_GoContent;
    engine::Ref<engine::Text> m_TextTimeCountDown;
    std::vector<DefineDataPack> m_dataPack;
    engine::Ref<engine::Text> m_TextDescTop;
    engine::Ref<engine::Text> m_TextTiltle;
    std::vector<LunarEventDefineDataTab4> listData;
    std::vector<engine::Ref<GameItem>> m_ListGoGameItemTop;
    std::vector<engine::Ref<GameItem>> m_ListGoGameItemDown;
    RewardPushPoll m_Poll;

private:
    void SetDataView();
    void SetImageButtonBuy();
};
