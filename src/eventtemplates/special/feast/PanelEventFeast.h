#pragma once
// The feast exchange panel of the special-event popup (template 4): a title, a row of event-currency
// counters and a recycling list of exchange rows. After an exchange the detail is loaded again and the
// reply updates the shown rows in place (the list neither scrolls nor is rebuilt).
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "eventtemplates/DefineDataType2.h"
#include "eventtemplates/special/SpEventPanelBase.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class VerticalPoolGroup;

// One currency counter of the header.
struct FeastCoin {
    engine::Ref<engine::Text> m_textIndexCoin;
    engine::Ref<engine::Image> m_imgCoin;
};

// A parsed feast detail.
struct FeastDetail {
    std::string image;
    std::string title;
    std::string desc;
    std::string itemId;
    std::vector<DefineDataType2> list;
};

class DataEventFeast {};

class PanelEventFeast : public SpEventPanelBase {
public:
    static constexpr const char* kTemplatePath = "Prefabs/SpecialEvent2/PanelEventFeast";
    static constexpr int kQuantityLimit = 999;

    void Awake() override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;
    void LoadEventDetail(const std::string& url) override;
    void ReloadEventDetail();
    void HelpClick();
    void OnTabItemClick(int id, int limit);

    // Nothing for a body that is no JSON object.
    static std::optional<FeastDetail> ParseDetail(const std::string& json);
    void ShowDetail(const FeastDetail& detail);

    engine::Ref<engine::Text> m_TextTiltle;
    engine::Ref<engine::Image> m_ImgTiltle;
    std::vector<FeastCoin> m_Coin;
    engine::Ref<VerticalPoolGroup> m_PoolItem;
    engine::Ref<engine::SceneObject> m_GoPrefabCellItem;
    std::string m_DescHelp;
    bool CheckReLoad = false;
    std::vector<DefineDataType2> listItem;
    std::string m_UrlEventDetail;

private:
    void ShowCoins(const std::string& itemId);
    void SendExchange(const DefineDataType2& row, int times);
};
