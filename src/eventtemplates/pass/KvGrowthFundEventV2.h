#pragma once
// The event host's panel of template 114: one or more growth funds (sub-events) chosen with the banner's
// tabs. The panel asks for the list of funds, then for the selected fund's detail, and shows its tiers
// with their progress and, while the fund is on sale, a buy button. A purchase, a tab change and every
// 116 reload the current fund.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "eventtemplates/KvGameEventBehavior.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine
class KvBannerGrowthFund;

class GrowthFundSubEventInfo {
public:
    std::string m_UrlNext;
    int m_EventId = 0;
};

class KvGrowthFundRewardInfo {
public:
    int m_ItemId = 0;
    std::vector<int64_t> m_ListDataReward;
    std::string m_Title;
    std::string m_FeatDesc;
    int m_FeatValue = 0;
    int m_FeatThreshold = 0;
    std::string m_IapProduct;
    std::string m_DataHash;
    std::string m_ActionTitle;

    // The bar: value over threshold; a threshold of 0 is a full bar.
    float Progress() const;
    // Reached and no longer on sale.
    bool IsDone() const { return m_FeatValue >= m_FeatThreshold && m_IapProduct.empty(); }
};

// One fund's detail as read.
struct KvGrowthFundDetail {
    std::string image;
    std::string imgTxt;
    std::string buttonLabel;
    std::string urlNext;
    std::string data;
    std::string iapProductId;
    std::vector<KvGrowthFundRewardInfo> tiers;
};

class KvGrowthFundEventV2 : public KvGameEventBehavior {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvGrowthFundEventV2";

    static int SV_STARTER();
    static int SV_LOAD_EVENT_DETAIL() { return SV_STARTER() + 1; }
    static int SV_LOAD_SUB_EVENT_DETAIL() { return SV_STARTER() + 2; }

    // Lenient readers: a root that is no object gives nothing.
    static std::vector<GrowthFundSubEventInfo> ReadSubEvents(const std::string& strJson);
    static KvGrowthFundDetail ReadFund(const std::string& strJson);

    void Awake() override;
    void SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;
    void InitContent();
    void LoadEvent();
    void ReloadSubEvent();
    void ParseEventDetail(const std::string& strJson);
    void ParseSubEventDetail(const std::string& strJson);
    void OnTabSelect(int tabIdx);
    void OnCellActionClick(const KvGrowthFundRewardInfo& tier);
    void BuyIAP(const std::string& productId, const std::string& hash);
    void ShowListRewardItem(const std::vector<KvGrowthFundRewardInfo>& tiers);

    engine::Ref<engine::SceneObject> m_TfScrollContent;
    std::shared_ptr<const engine::Template> m_PrefabBanner;
    std::shared_ptr<const engine::Template> m_PrefabCell;
    std::vector<GrowthFundSubEventInfo> _listSubEventInfo;
    engine::Ref<KvBannerGrowthFund> _banner;
    std::vector<engine::Ref<engine::SceneObject>> _listCellReward;
    int _currentTabIdx = 0;
};
