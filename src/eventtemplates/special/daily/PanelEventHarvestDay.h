#pragma once
// The special popup's harvest-day panel (template 17): accumulated-progress quest lines, one list row
// per line, under a header taken from the first line.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "eventtemplates/special/SpEventPanelBase.h"
#include "eventtemplates/special/daily/DataEvenHarvestDay.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class VerticalPoolGroup;

class PanelEventHarvestDay : public SpEventPanelBase {
public:
    static constexpr const char* kTemplatePath = "Prefabs/SpecialEvent2/PanelEventHarvestDay";

    // The quest lines of a detail reply, read leniently (none for a reply that is no JSON object).
    static std::vector<std::shared_ptr<const DataEvenHarvestDay>> ReadDetail(const std::string& strJson);

    void Awake() override;
    void LoadEventDetail(const std::string& url) override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;
    // Shows the lines of a detail reply; a reply without lines is logged and changes nothing.
    void ShowDetail(const std::string& strJson);

    engine::Ref<engine::Text> m_TextTiltle;
    engine::Ref<engine::Image> m_ImgTiltle;
    engine::Ref<VerticalPoolGroup> m_PoolItem;
    std::string m_UrlEventDetail;
    std::vector<std::shared_ptr<const DataEvenHarvestDay>> listItem;
};
