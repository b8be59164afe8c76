#pragma once
// Lunar tab 2, the exchange list: rows that turn event items into rewards, the coins held above them.
// After an exchange the tab reloads and the rows merge in place, so the list keeps its scroll position.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

class CellTab2LunarEvent : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/LunarNewYear/CellTab2LunarEvent";
    void SetData(const DefineDataType2& row);
    void ExchangeButtonClick();
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    engine::Ref<engine::Text> m_TextButton;
    engine::Ref<engine::Text> m_TextLimit;
    engine::Ref<engine::SceneObject> m_GoParentTo;
    engine::Ref<engine::SceneObject> m_GoParentFrom;
    engine::Ref<engine::Image> m_ImgButtonAttack;
    engine::Ref<engine::Text> m_TextAttack;
    engine::Ref<engine::SceneObject> m_Plus;
    std::function<void(int)> m_TabItemClick;
    int m_id = 0;
    int m_Remain = 0;
    std::vector<engine::Ref<GameItem>> m_ListGoGameItemFrom;
    std::vector<engine::Ref<GameItem>> m_ListGoGameItemTo;
};

class PanelCenterTab2LunarEvent : public MonoEventHandler {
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

class Tab2LunarEvent : public LunarEventDefineTab {
public:
    static DataTabLunarEvent m_dataTab;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void GetDataTab(const DataTabLunarEvent& data) override;
    void ParseData(const std::string& json) override;
    void RequestData() override;
    std::vector<DefineDataType2> ParseListItem(const std::string& json) const;
    void HelpClick();

    struct Coin {
        engine::Ref<engine::Image> m_ImgBG;
        engine::Ref<engine::Text> m_IndexValue;
    };
    engine::Ref<engine::SceneObject> m_GoContent;
    engine::Ref<engine::Text> m_TextTiltle;
    std::vector<Coin> m_Coin;
    engine::Ref<PanelCenterTab2LunarEvent> m_GoPanelShowList;
    engine::Ref<engine::Text> m_TimeRemain;
    std::string m_DescHelp;

private:
    engine::Event<>::Id m_Listener = 0;
};

// The look of a row or pack button: active (yellow, brown caption with an outline) or spent (grey).
namespace LunarButtonLook {
void Apply(const engine::Ref<engine::Image>& button, const engine::Ref<engine::Text>& caption, bool active);
}
