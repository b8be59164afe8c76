/*
 * ShowUp opens the popup and passes the relic to SetRelic, which writes the description and turns
 * the card to its face; closing runs the optional m_CloseCb.
 */
#pragma once
// One relic shown face up with its description.
#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "modes/MFRelicInfo.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class MFCardRelic;

class PopupMFShowRelic : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Vuzivadida/PopupMFShowRelic";

    static void RegisterTemplate();
    // Under the top canvas.
    static PopupMFShowRelic* ShowUp(std::shared_ptr<MFRelicInfo> relicInfo);

    // Can be called again to show another relic in the same popup; null changes nothing.
    void SetRelic(std::shared_ptr<MFRelicInfo> relicInfo);
    void ClosePopup() override;

    engine::Ref<MFCardRelic> m_CardRelic;
    engine::Ref<engine::Text> m_TextDesc;
    engine::Ref<engine::SceneObject> m_GoBoxDesc;
    std::function<void()> m_CloseCb;
};
