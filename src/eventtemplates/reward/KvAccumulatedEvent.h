#pragma once
// The event host's panel of templates 2, 102 and 202: the banner, then one cell per reward tier (a
// progress cell, a limit cell or a purchase cell by template). Every detail reply rebuilds the content;
// a tier's action goes to the service and the panel reloads after its reply.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "eventtemplates/KvGameEventBehavior.h"
#include "eventtemplates/reward/KvAccumulatedReward.h"

namespace engine {
class SceneObject;
}  // namespace engine

// What a detail reply holds, already built for display.
struct KvAccumulatedDetail {
    std::string image;
    std::string imgTxt;
    std::string desc;
    std::string info;
    std::vector<KvAccumulatedReward> tiers;
};

class KvAccumulatedEvent : public KvGameEventBehavior {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvAccumulatedEvent";
    static constexpr int TEMPLATE_PROGRESS = 2;
    static constexpr int TEMPLATE_LIMIT = 102;
    static constexpr int TEMPLATE_PURCHASE = 202;

    // The class's id block, taken at first use in a run.
    static int SV_STARTER();
    static int SV_LOAD_EVENT_DETAIL() { return SV_STARTER() + 1; }
    static int SV_CALL_CELL_ACTION() { return SV_STARTER() + 2; }

    // The cell template of a template id; empty for any other.
    static std::string CellTemplateOf(int templateId);
    // A detail reply read leniently: a root that is no object gives an empty detail.
    static KvAccumulatedDetail ReadDetail(const std::string& strJson);

    void Awake() override;
    void SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;
    void ReloadEvent();
    void ItemActionClick(const KvAccumulatedReward& accReward);
    void PurchasePoupOpenSuccess();
    void ParseEventDetail(const std::string& strJson);

    engine::Ref<engine::SceneObject> m_TfScrollContent;
};
