#pragma once
// The event host's panel of template 10: a picture, text lines, a localized price and a button that
// opens the Pelk-token spending popup. The button is grey and disabled while the detail has no link.
// It loads once and does not reload on 116.
#include <string>

#include "engine/Ref.h"
#include "eventtemplates/KvGameEventBehavior.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class KvMonthCardEvent : public KvGameEventBehavior {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvMonthCardEvent";
    static constexpr const char* kButtonOn = "Images/Common/btn_yellow_md";
    static constexpr const char* kButtonOff = "Images/Common/btn_gray_md";

    static int SV_STARTER();
    static int SV_LOAD_EVENT_DETAIL() { return SV_STARTER() + 1; }

    void Awake() override;
    void SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;
    void ReloadEvent();
    void ParseEventDetail(const std::string& strJson);
    void SetTextBanner(const std::string& data);
    void ActionClick();

    engine::Ref<engine::Text> m_TextAction;
    engine::Ref<engine::Text> m_TextPrice;
    engine::Ref<engine::Image> m_ImageBgr;
    engine::Ref<engine::Image> m_ImageButton;
    engine::Ref<engine::SceneObject> m_GoButtonAction;
    engine::Ref<engine::SceneObject> m_GoBoxPrice;
    engine::Ref<engine::SceneObject> m_ParrentTextBanner;
};
