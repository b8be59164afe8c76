#pragma once
// The growth fund with tabs (template 114): one tab per fund of the detail; a tab's status comes by
// web service 615 (the detail's parse asks for the first tab), a row's claim by 6012. Only a 615 that
// came by the web service for the selected tab's URL is read: the game action of that number is not.
#include <memory>
#include <string>

#include "events/panels/PanelPackEvents.h"

class DataQuyTruongThanhV2;

class PanelQuyTruongThanhV2 : public PurchasePanel {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelQuyTruongThanhV2";
    static constexpr const char* kTabTemplatePath = "Prefabs/GameEvent/ButtonTabFund";
    static constexpr int QUY_TRUONG_THANH_2_STATUS = 615;

    void LoadEventData(std::shared_ptr<DataQuyTruongThanhV2> gameEvent, bool ButtonActive);
    void ButtonTabClick(int index);
    void LoadDataTab();
    void BuyPack();
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    // The status URL of a tab; empty for a tab that does not exist or a refused URL.
    std::string TabUrl(int index) const;
    // A tab's status (the 615 body) read and shown; a body that is no object changes nothing.
    void ShowStatus(const std::string& text);

    engine::Ref<BoxGameEventInfo> m_BoxEventInfo;
    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<engine::SceneObject> m_ButtonBuy;
    engine::Ref<engine::Text> m_TextAction;
    engine::Ref<engine::SceneObject> m_TabRow;
    std::shared_ptr<DataQuyTruongThanhV2> m_GameEvent;
    std::shared_ptr<GameGrowthFundEvent> eventData;
    int m_IndexTabActive = 0;
    bool m_InitPool = false;

private:
    void BuildTabs();
};
