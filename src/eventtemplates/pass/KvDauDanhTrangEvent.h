#pragma once
// The event host's panel of template 17: a pass with one row per milestone, each with a free and a
// premium reward track. The premium track stays locked until the pass is bought through the publisher
// payment (the banner's action button shows its price); the server reports what was received, the
// panel sends no claim. The first detail builds the banner and the rows, later ones refresh them.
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
class KvBannerEvent;

class KvDauDanhTrangRewardInfo {
public:
    int m_ItemId = 0;
    std::vector<int64_t> m_ListDataReward1;
    bool m_Collected1 = false;
    std::vector<int64_t> m_ListDataReward2;
    bool m_Collected2 = false;
    std::string m_StrTitle;
    int m_FeatValue = 0;
    int m_FeatThreshold = 0;
    bool m_HasPurchaseIap = false;
};

class KvDauDanhTrangEventData {
public:
    std::string m_PathBanner;
    std::string m_DataTextBanner;
    std::string m_IapProduct;
    int m_Price = 0;
    std::string m_HashData;
    std::string m_UrlNext;
    std::vector<KvDauDanhTrangRewardInfo> m_ListRewardInfo;
};

class KvDauDanhTrangEvent : public KvGameEventBehavior {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvDauDanhTrangEvent";
    // The wait between a completed purchase and the reload.
    static constexpr float kReloadAfterPurchase = 1.5f;

    // The class's id block, taken at first use in a run.
    static int SV_STARTER();
    static int SV_LOAD_EVENT_DETAIL() { return SV_STARTER() + 1; }

    // A detail read leniently: a root that is no object gives an empty record.
    static KvDauDanhTrangEventData ParseEventDetail(const std::string& strJson);

    void Awake() override;
    void SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;
    void InitContent();
    void ReloadEvent();
    void SetDataEvent(const KvDauDanhTrangEventData& data);
    void UpdateDataEvent(const KvDauDanhTrangEventData& data);
    // The banner's action: the pass through the publisher payment.
    void PurchaseClick();

    engine::Ref<engine::SceneObject> m_TfScrollContent;
    std::shared_ptr<const engine::Template> m_PrefabCellItem;
    bool _firstLoad = true;
    std::vector<engine::Ref<engine::SceneObject>> _listGoCellItem;
    engine::Ref<KvBannerEvent> _bannerEvent;
    KvDauDanhTrangEventData _eventData;

private:
    void ShowBanner();
};
