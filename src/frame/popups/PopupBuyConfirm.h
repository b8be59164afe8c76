#pragma once
// Confirms a purchase: a message, a cost in a shop currency and a confirm button whose caption the
// caller gives. The confirm button runs the caller's callback and then closes through the popup base;
// without a callback it does nothing. The close control destroys the dialog at once.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/utils/ShopCurrencyType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PopupBuyConfirm : public BasePopup {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupBuyConfirm";

    // A new dialog from the template (null when it is missing), filled by SetData.
    static PopupBuyConfirm* ShowUp(const std::string& msg, const std::string& action, int64_t totalCost,
                                   ShopCurrencyType currencyType);
    static void RegisterTemplate();

    void SetData(const std::string& message, const std::string& action, int64_t totalCost,
                 ShopCurrencyType currencyType);
    void SetTitle(const std::string& title);
    void SetConfirmCallback(Callback confirmCb);

    void ButtonOkClick();
    void ButtonCloseClick();

    engine::Ref<engine::Image> m_ImageCurrency;
    engine::Ref<engine::Text> m_TextCost;
    engine::Ref<engine::Text> m_TextAction;
    engine::Ref<engine::Text> m_TextMessage;
    Callback m_ConfirmClickCb;
    ShopCurrencyType m_CurrencyType = ShopCurrencyType::GEM;
    engine::Ref<engine::Text> m_TextTitle;
};
