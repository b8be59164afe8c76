#pragma once
// The event host's panel of template 9: a banner and one cell per pack of the detail, each bought
// through the publisher's payment. The first detail builds the cells; later details (after a purchase,
// or a 116) only bring the purchases left of the packs shown, matched by id.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "eventtemplates/KvGameEventBehavior.h"
#include "eventtemplates/packs/KvPackItemInfo.h"

namespace engine {
class SceneObject;
}  // namespace engine
class KvCellPackValue;

class KvPackValueEvent : public KvGameEventBehavior {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvPackValueEvent";
    static constexpr const char* kPurchaseLog = "-------- Purchase product: ";

    // The class's id block, taken at first use in a run.
    static int SV_STARTER();
    static int SV_LOAD_EVENT_DETAIL() { return SV_STARTER() + 1; }

    void Awake() override;
    void SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;
    void ReloadEvent();
    void ParseEventDetail(const std::string& strJson);
    void ItemBuyClick(const KvPackItemInfo& packInfo);

    const std::vector<KvPackItemInfo>& Packs() const { return _listPackInfo; }
    std::vector<KvCellPackValue*> Cells() const;

    engine::Ref<engine::SceneObject> m_TfScrollContent;

private:
    std::vector<KvPackItemInfo> _listPackInfo;
    std::vector<engine::Ref<KvCellPackValue>> _listGoCellPack;
    bool _firstLoad = true;
};
