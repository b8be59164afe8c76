#pragma once
// The special popup's gift-sock panel (template 19): it loads the event's detail once, shows the
// event's background and keeps the socks for the rest of the panel; its help button shows the
// event's description.
#include <memory>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "eventtemplates/special/SpEventPanelBase.h"
#include "eventtemplates/special/daily/XmaxGiftData.h"

namespace engine {
class Image;
}  // namespace engine

class PanelEventXmaxGift : public SpEventPanelBase {
public:
    static constexpr const char* kTemplatePath = "Prefabs/SpecialEvent2/PanelEventXmaxGift";

    // A detail reply read leniently; nullopt when the reply is no JSON object.
    static std::optional<XmaxGiftData> ReadDetail(const std::string& strJson);

    void LoadEventDetail(const std::string& url) override;
    void ReloadEventDetail();
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;
    void HelpClick();

    engine::Ref<engine::Image> m_ImgBgr;
    std::string m_UrlEventDetail;
    std::shared_ptr<XmaxGiftData> gameEvent;
};
