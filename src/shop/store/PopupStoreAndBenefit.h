#pragma once
// The store popup: the store panel beside the VIP benefit pages, with the requirement of the next VIP
// level or the top-level mark.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class PanelBenefit;
class PanelStore;

class PopupStoreAndBenefit : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupStoreAndBenefit";

    // Callers pass the translation of "LBL_ACTION_STORE".
    static PopupStoreAndBenefit* ShowUp(const std::string& actionTarget);

    void Init(const std::string& actionTarget);
    void UpdateInfoVIP();
    void ActionClick() {}
    void ClosePopup() override;

    engine::Ref<engine::Text> percentExpVIP, txt_CurrVIP, txt_NextVIP, numberGemReq, txt_Action;
    engine::Ref<engine::Image> imgFillExpVIP;
    engine::Ref<PanelStore> panelStore;
    engine::Ref<PanelBenefit> panelBenefit;
    engine::Ref<engine::SceneObject> m_GroupReq, m_GroupMax;
    std::string currAction;
    std::function<void()> m_CloseCb;
};
