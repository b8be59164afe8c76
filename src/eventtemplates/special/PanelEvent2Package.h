#pragma once
// The special panel that sells exactly two store packs side by side, one per box.
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "eventtemplates/special/PackageDetail.h"
#include "eventtemplates/special/SpEventPanelBase.h"

class BoxPurchasePackage;

class PanelEvent2Package : public SpEventPanelBase {
public:
    static constexpr const char* kTemplatePath = "Prefabs/SpecialEvent2/PanelEvent2Package";
    static constexpr const char* kParseErrorToast = "Error in parsing data event!!!";

    // The two packs of a detail body; nothing (logged) unless its "list" holds exactly two entries.
    static std::optional<TwoPackageEventData> ParseDetail(const std::string& body);

    void Awake() override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;
    void LoadEventDetail(const std::string& url) override;
    void ReloadEventDetail();
    void PurchasePackageSuccess();

    engine::Ref<BoxPurchasePackage> m_BoxPackage1;
    engine::Ref<BoxPurchasePackage> m_BoxPackage2;
    TwoPackageEventData m_EventData;
    std::string m_UrlEventDetail;

private:
    void OnDetail(const engine::Bytes* data);
};
