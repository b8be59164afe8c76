#pragma once
// The general message box: a title, a message and up to two buttons, each running the caller's
// callback (if any) and then closing the box at once. Captions come translated from the caller; an
// empty caption (blank counts as empty) hides its button, and a box given no caption at all shows one
// "OK" button. The first button can carry a cost icon. The close control (or any other ClosePopup)
// closes through the popup base without running either callback; it runs m_CloseCb when one is set.
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class SpriteTable;

class PopupMessage : public BasePopup {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupMessage";
    // The button skins, loaded when a set-up needs them and the template gave none.
    static constexpr const char* kButtonSkinsPath = "TableObj/ButtonImg";

    // Each opens a new box from the template (null when it is missing) and fills it.
    static PopupMessage* ShowUp(const std::string& message, const std::string& action1 = "",
                                Callback action1Cb = {}, const std::string& action2 = "",
                                Callback action2Cb = {}, const std::string& title = "",
                                const std::string& numberItemNeed = "", const std::string& iconName = "",
                                bool isItemNeedOn = false, bool isOffButtonClose = false);
    static PopupMessage* ShowUpConfirm(const std::string& message, Callback action);
    static PopupMessage* ShowUpWarning(const std::string& message, Callback action);
    static void RegisterTemplate();

    // Fills the box. isItemNeedOn is not consulted: the cost icon shows when iconName is not empty
    // (sprite iconName of the atlas "IconCurrency", numberItemNeed beside it).
    void SetData(const std::string& title, const std::string& message, const std::string& action1 = "",
                 Callback action1Cb = {}, const std::string& action2 = "", Callback action2Cb = {},
                 const std::string& numberItemNeed = "", const std::string& iconName = "",
                 bool isItemNeedOn = false, bool isOffButtonClose = false);
    // The message-first form (C++ cannot tell it from SetData by the texts alone): passes everything
    // on to SetData.
    void SetDataMessageFirst(const std::string& message, const std::string& action1 = "",
                             Callback action1Cb = {}, const std::string& action2 = "",
                             Callback action2Cb = {}, const std::string& title = "",
                             const std::string& numberItemNeed = "", const std::string& iconName = "",
                             bool isItemNeedOn = false, bool isOffButtonClose = false);
    // Accept/cancel questions: no title, "ACTION_ACCEPT" and "LBL_CANCEL" translated as captions, the
    // first button skinned (4: confirm, 6: warning) with its caption coloured; action runs on accept,
    // cancel only closes. Button and close visibility stay as the template has them.
    void SetupConfirm(const std::string& msg, Callback action);
    void SetupWarning(const std::string& msg, Callback action);

    // Run the button's callback, then destroy the box (no closing animation).
    void ButtonAction1Click();
    void ButtonAction2Click();
    // The close control: m_CloseCb (once), then the popup base's close.
    void ClosePopup() override;

    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TextMessage;
    engine::Ref<engine::Text> m_TextAction1;
    engine::Ref<engine::Text> m_TextAction2;
    engine::Ref<engine::SceneObject> m_ButtonAction1;
    engine::Ref<engine::SceneObject> m_ButtonAction2;
    engine::Ref<engine::SceneObject> m_GoClose;
    std::shared_ptr<const SpriteTable> m_imgButton;
    engine::Ref<engine::Image> m_ImageIconItem;
    engine::Ref<engine::Text> m_TextIconNum;
    Callback m_Action1Cb;
    Callback m_Action2Cb;
    // Run when the box is closed without either button (a box whose only way on is a retry sets it).
    Callback m_CloseCb;

private:
    void SetupAcceptCancel(const std::string& msg, Callback action, int skinIndex,
                           engine::Color captionColor);
    void RunAndClose(const Callback& callback);
};
