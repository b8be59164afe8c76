#pragma once
// The event host's panel of template 109: one pack shown large over its background, its content (with
// the VIP experience it gives among the first items), its limit and its localized price. Every detail
// refills it; a purchase turns the bonus poll on and the 116 that ends it reloads.
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "eventtemplates/KvGameEventBehavior.h"
#include "eventtemplates/packs/KvPackItemInfo.h"
#include "state/models/ModelObject.h"

namespace engine {
class Image;
class ScrollView;
class SceneObject;
class Text;
}  // namespace engine

class KvOnePackEvent : public KvGameEventBehavior {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvOnePackEvent";
    static constexpr float kRewardScale = 0.9f;

    static int SV_STARTER();
    static int SV_LOAD_EVENT_DETAIL() { return SV_STARTER() + 1; }

    // The display models of a pack: its content, with a VIP-experience reward of index 0 first among
    // them when the pack gives any.
    static std::vector<ModelObject> DisplayModels(const KvPackItemInfo& pack);

    void Awake() override;
    void SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;
    void ReloadEvent();
    void ParseEventDetail(const std::string& strJson);
    void SetTextBanner(const std::string& data);
    void ButtonActionClick();

    const std::optional<KvPackItemInfo>& Pack() const { return _packInfo; }

    engine::Ref<engine::SceneObject> m_GoContent;
    engine::Ref<engine::Image> m_ImageBgr;
    engine::Ref<engine::SceneObject> m_ParrentTextBanner;
    engine::Ref<engine::Text> m_TextLimit;
    engine::Ref<engine::Text> m_TextAction;
    engine::Ref<engine::SceneObject> m_TfRewards;
    engine::Ref<engine::ScrollView> m_ScrollRect;

private:
    std::optional<KvPackItemInfo> _packInfo;
};
