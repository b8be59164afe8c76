/*
 * Declares the coin shop as three nested parts that pass data down and clicks up. The tab refers
 * to the panel, and the panel holds the row records and the pool group for its cells. A cell knows
 * neither of them: it reports through an int callback whose signature matches the panel's
 * OnTabItemClick. The tab's own data record is static, the rest of its state belongs to the
 * instance.
 */
#pragma once
// Lunar tab 3, the coin shop: the event coin is bought with gems and spent on exchange rows.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "eventtemplates/DefineDataType2.h"
#include "events/lunar/LunarNewYearPopup.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class GameItem;
class VerticalPoolGroup;

class CellTab3LunarEvent : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/LunarNewYear/CellTab3LunarEvent";
    void SetData(const DefineDataType2& row);
    void ExchangeButtonClick();
    engine::Ref<engine::Text> m_TextButton;
    engine::Ref<engine::Text> m_TextLimit;
    engine::Ref<engine::SceneObject> m_GoParentTo;
    engine::Ref<engine::Image> m_ImgGem;
    engine::Ref<engine::Text> m_IndexGem;
    engine::Ref<engine::Image> m_ImgButtonAttack;
    engine::Ref<engine::Text> m_TextAttack;
    // Empty until someone assigns it, and calling an empty std::function throws, so test it before
    // the call.
    std::function<void(int)> m_TabItemClick;
    int m_id = 0;
    int m_Remain = 0;
    std::vector<engine::Ref<GameItem>> m_ListGoGameItemTo;
};

class PanelCenterTab3LunarEvent : public MonoEventHandler {
public:
    void OnEnable() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ShowList(const std::vector<DefineDataType2>& list);
    void OnTabItemClick(int id);
    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Event<> EventRequestData;
    std::vector<DefineDataType2> listItem;
    bool CheckReLoad = false;
};

class Tab3LunarEvent : public LunarEventDefineTab {
public:
    // One copy for all instances: it outlives a closed tab and holds the last value given until it
    // is overwritten.
    static DataTabLunarEvent m_dataTab;
    static constexpr int kGoldKey = 1001;
    static constexpr int kGemKey = 1000;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void GetDataTab(const DataTabLunarEvent& data) override;
    void ParseData(const std::string& json) override;
    void RequestData() override;
    // Const, so it cannot store the rows in the tab; the caller must pass the returned list on.
    std::vector<DefineDataType2> ParseListItem(const std::string& json) const;
    void ButtonBuyItemClick();
    void ButtonEventClick();
    void RequestBuyItem(int n);

    engine::Ref<engine::SceneObject> m_GoContent;
    engine::Ref<engine::Text> m_TextTiltle;
    engine::Ref<engine::Image> m_ImgCoin;
    engine::Ref<engine::Text> m_IndexCoin;
    engine::Ref<PanelCenterTab3LunarEvent> m_GoPanelShowList;
    engine::Ref<engine::Text> m_TimeRemain;
    std::vector<int64_t> cost;
    std::string m_ImageItemType;
    std::string m_UrlBuyItem;
    // A changeable member in spite of its constant-style name. The start value -1 equals neither
    // kGoldKey nor kGemKey.
    int ITEM_KEY = -1;

private:
    void ParseDataBuyItem(const std::string& json);
    engine::Event<>::Id m_Listener = 0;
};
