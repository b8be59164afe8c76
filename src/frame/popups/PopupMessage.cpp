/*
 * Builds message boxes from one registered template, fills them and closes them. A general box
 * goes from ShowUp through SetDataMessageFirst to SetData, while confirm and warning boxes share
 * SetupAcceptCancel and differ only in skin and caption colour. Both paths leave the callers'
 * callbacks in m_Action1Cb and m_Action2Cb, which the button clicks hand to RunAndClose. The close
 * control takes another route, ClosePopup, with its own callback. RegisterTemplate supplies the
 * tree and ties its nodes to the members that the fillers write to.
 */
#include "frame/popups/PopupMessage.h"

#include <utility>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpriteTable.h"

namespace {

// Positions in the SpriteTable at kButtonSkinsPath, passed to GetSprite; reordering that table
// changes the picture on the accept button.
constexpr int kConfirmSkin = 4;
constexpr int kWarningSkin = 6;
// Channels run from 0 to 1. The f suffix matters: 36 / 255 in integers would be 0, while 36 /
// 255.f is about 0.141.
constexpr engine::Color kConfirmCaption{36 / 255.f, 65 / 255.f, 93 / 255.f, 1};  // #24415D
constexpr engine::Color kWarningCaption{84 / 255.f, 27 / 255.f, 27 / 255.f, 1};  // #541B1B

// A text that is not bound is skipped, so the fillers need no check of their own for each node.
void SetTextOf(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetActiveOf(const engine::Ref<engine::SceneObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

// The title comes late in this argument list but first in SetData. Both are strings, so a swapped
// title and message would still compile.
PopupMessage* PopupMessage::ShowUp(const std::string& message, const std::string& action1, Callback action1Cb,
                                   const std::string& action2, Callback action2Cb, const std::string& title,
                                   const std::string& numberItemNeed, const std::string& iconName,
                                   bool isItemNeedOn, bool isOffButtonClose) {
    PopupMessage* popup = ShowPopup<PopupMessage>(kTemplatePath);
    if (!popup) return nullptr;
    popup->SetDataMessageFirst(message, action1, std::move(action1Cb), action2, std::move(action2Cb), title,
                               numberItemNeed, iconName, isItemNeedOn, isOffButtonClose);
    return popup;
}

PopupMessage* PopupMessage::ShowUpConfirm(const std::string& message, Callback action) {
    PopupMessage* popup = ShowPopup<PopupMessage>(kTemplatePath);
    if (popup) popup->SetupConfirm(message, std::move(action));
    return popup;
}

PopupMessage* PopupMessage::ShowUpWarning(const std::string& message, Callback action) {
    PopupMessage* popup = ShowPopup<PopupMessage>(kTemplatePath);
    if (popup) popup->SetupWarning(message, std::move(action));
    return popup;
}

// Sets each button and the close control to shown or hidden on every call, so a box can be filled
// again with different choices. Both callbacks are replaced too: one that is not passed the second
// time is gone, not kept.
void PopupMessage::SetData(const std::string& title, const std::string& message, const std::string& action1,
                           Callback action1Cb, const std::string& action2, Callback action2Cb,
                           const std::string& numberItemNeed, const std::string& iconName,
                           bool /*isItemNeedOn*/, bool isOffButtonClose) {
    SetTextOf(m_TextTitle, title);
    SetTextOf(m_TextMessage, message);
    m_Action1Cb = std::move(action1Cb);
    m_Action2Cb = std::move(action2Cb);

    std::string caption1 = action1;
    // With both captions empty the first button becomes "OK"; with no callback given, it just
    // closes the box. With action1 empty and action2 "Later", caption1 stays empty, so the first
    // button is hidden and only "Later" shows.
    if (Utils::IsStringEmpty(caption1) && Utils::IsStringEmpty(action2)) caption1 = "OK";

    if (Utils::IsStringEmpty(caption1)) {
        SetActiveOf(m_ButtonAction1, false);
    } else {
        SetActiveOf(m_ButtonAction1, true);
        SetTextOf(m_TextAction1, caption1);
        // The icon is a child of the first button, so it needs handling only while that button
        // shows; hiding the button hides the icon with it.
        if (m_ImageIconItem) {
            if (Utils::IsStringEmpty(iconName)) {
                // Hidden explicitly, because an earlier fill of the same box may have turned it
                // on.
                m_ImageIconItem->sceneObject()->SetActive(false);
            } else {
                m_ImageIconItem->sceneObject()->SetActive(true);
                m_ImageIconItem->SetSprite(Utils::LoadSprite("IconCurrency", iconName));
                SetTextOf(m_TextIconNum, numberItemNeed);
            }
        }
    }

    if (Utils::IsStringEmpty(action2)) {
        SetActiveOf(m_ButtonAction2, false);
    } else {
        SetActiveOf(m_ButtonAction2, true);
        SetTextOf(m_TextAction2, action2);
    }

    // The flag is inverted: isOffButtonClose = true hides the control, and the default false shows
    // it.
    SetActiveOf(m_GoClose, !isOffButtonClose);
}

void PopupMessage::SetDataMessageFirst(const std::string& message, const std::string& action1,
                                       Callback action1Cb, const std::string& action2, Callback action2Cb,
                                       const std::string& title, const std::string& numberItemNeed,
                                       const std::string& iconName, bool isItemNeedOn,
                                       bool isOffButtonClose) {
    SetData(title, message, action1, std::move(action1Cb), action2, std::move(action2Cb), numberItemNeed,
            iconName, isItemNeedOn, isOffButtonClose);
}

void PopupMessage::SetupConfirm(const std::string& msg, Callback action) {
    SetupAcceptCancel(msg, std::move(action), kConfirmSkin, kConfirmCaption);
}

void PopupMessage::SetupWarning(const std::string& msg, Callback action) {
    SetupAcceptCancel(msg, std::move(action), kWarningSkin, kWarningCaption);
}

// Writes texts, skin and callbacks but never activates anything, so it relies on both buttons
// being visible already, as in a box just opened from the template. m_CloseCb is left as it was.
void PopupMessage::SetupAcceptCancel(const std::string& msg, Callback action, int skinIndex,
                                     engine::Color captionColor) {
    SetTextOf(m_TextTitle, "");
    SetTextOf(m_TextMessage, msg);
    SetTextOf(m_TextAction1, I2LanguagesHelper::GetTranslation("ACTION_ACCEPT"));
    SetTextOf(m_TextAction2, I2LanguagesHelper::GetTranslation("LBL_CANCEL"));
    if (m_ButtonAction1) {
        // Loaded at most once per box when it succeeds, since m_imgButton keeps the table. If the
        // load fails, the button keeps its present picture and the caption is still coloured.
        if (!m_imgButton) m_imgButton = engine::Resources::Load<SpriteTable>(kButtonSkinsPath);
        auto* image = m_ButtonAction1->Get<engine::Image>();
        if (image && m_imgButton) image->SetSprite(m_imgButton->GetSprite(skinIndex));
        // Only child 0 is looked at. In the template that is TextAction1, with IconItem after it;
        // putting the icon first would leave the caption uncoloured.
        if (m_ButtonAction1->childCount() > 0)
            if (auto* caption = m_ButtonAction1->GetChild(0)->Get<engine::Text>())
                caption->SetColor(captionColor);
    }
    m_Action1Cb = std::move(action);
    // Cleared so that cancel cannot run a second-button callback left by an earlier SetData.
    m_Action2Cb = {};
}

void PopupMessage::ButtonAction1Click() { RunAndClose(m_Action1Cb); }

void PopupMessage::ButtonAction2Click() { RunAndClose(m_Action2Cb); }

// Empties m_CloseCb before running it, so a callback that calls ClosePopup again does not start
// itself a second time. The explicit reset is needed because a moved-from std::function has an
// unspecified value. The base close comes last, so the callback still finds the box in place.
void PopupMessage::ClosePopup() {
    Callback run = std::move(m_CloseCb);
    m_CloseCb = {};
    if (run) run();
    BasePopup::ClosePopup();
}

void PopupMessage::RunAndClose(const Callback& callback) {
    // A copy: the callback may fill this very box again before it goes.
    Callback run = callback;
    // Calling an empty std::function throws std::bad_function_call, and a button without a
    // callback is a normal case.
    if (run) run();
    // Happens whatever the callback did, so filling this box again from inside the callback does
    // not keep it open; a follow-up question needs a new box. ClosePopup is not called on this
    // route, so m_CloseCb does not run.
    engine::Destroy(sceneObject());
}

void PopupMessage::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        // The dim backdrop swallows touches meant for the screen below.
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.6f});
        b.Add<PopupMessage>();
        // These paths must match the names given to Child further down; renaming a node means
        // changing its path here and in the click bindings.
        b.Ref(&PopupMessage::m_GoContent, "Content")
            .Ref(&PopupMessage::m_TextTitle, "Content/TextTitle")
            .Ref(&PopupMessage::m_TextMessage, "Content/TextMessage")
            .Ref(&PopupMessage::m_ButtonAction1, "Content/ButtonAction1")
            .Ref(&PopupMessage::m_TextAction1, "Content/ButtonAction1/TextAction1")
            .Ref(&PopupMessage::m_ImageIconItem, "Content/ButtonAction1/IconItem")
            .Ref(&PopupMessage::m_TextIconNum, "Content/ButtonAction1/IconItem/TextIconNum")
            .Ref(&PopupMessage::m_ButtonAction2, "Content/ButtonAction2")
            .Ref(&PopupMessage::m_TextAction2, "Content/ButtonAction2/TextAction2")
            .Ref(&PopupMessage::m_GoClose, "Content/ButtonClose");
        FeedbackTemplates::BindClickToRoot(b, "Content/ButtonAction1", &PopupMessage::ButtonAction1Click);
        FeedbackTemplates::BindClickToRoot(b, "Content/ButtonAction2", &PopupMessage::ButtonAction2Click);
        // Bound to ClosePopup and not to a RunAndClose handler, so this control leaves both button
        // callbacks alone.
        FeedbackTemplates::BindClickToRoot(b, "Content/ButtonClose", &PopupMessage::ClosePopup);

        // Returns a configurator for the given font size, so that all the texts of the box share
        // alignment and ignore touches, leaving those to the button images beneath.
        auto text = [](int size) {
            return [size](engine::Text& t) {
                t.SetFontSize(size);
                t.SetAlignment(engine::TextAnchor::MiddleCenter);
                t.SetRaycastTarget(false);
            };
        };
        // Anchored to the bottom centre of the panel. With a width of 220 and centres at -140 and
        // 140, the two buttons span -250 to -30 and 30 to 250, which leaves a gap of 60.
        auto button = [text](engine::TreeBuilder& bt, engine::Vec2 position, const char* captionName) {
            bt.Rect({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, position, {220, 72});
            bt.Add<engine::Image>().Add<engine::Button>();
            // The caption is the button's first child: the accept/cancel set-ups colour it.
            bt.Child(captionName, [text](engine::TreeBuilder& c) {
                c.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<engine::Text>(text(26));
            });
        };
        b.Child("Content", [text, button](engine::TreeBuilder& content) {
            content.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {640, 400});
            Faces::Add(content, Faces::kPanel, true);
            content.Child("TextTitle", [text](engine::TreeBuilder& t) {
                t.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, -16}, {-48, 48}).Add<engine::Text>(text(30));
            });
            content.Child("TextMessage", [text](engine::TreeBuilder& t) {
                // Stretched over the 640 x 400 panel less the margins: 576 wide and 200 high,
                // moved up 24. It covers heights 124 to 324 from the bottom, between the buttons
                // (up to 106) and the title (from 336).
                t.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 24}, {-64, -200}).Add<engine::Text>(text(24));
            });
            content.Child("ButtonAction1", [text, button](engine::TreeBuilder& bt) {
                button(bt, {-140, 70}, "TextAction1");
                // The cost icon shows only when a box names one.
                bt.Child("IconItem", [text](engine::TreeBuilder& icon) {
                    // Starts hidden because the accept/cancel set-ups never touch the icon; only
                    // SetData turns it on.
                    icon.Rect({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-8, 0}, {40, 40}).Active(false);
                    icon.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
                    // A child of the icon, so the number shows and hides together with it.
                    icon.Child("TextIconNum", [text](engine::TreeBuilder& n) {
                        n.Rect({0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {-4, 0}, {80, 40})
                            .Add<engine::Text>(text(22));
                    });
                });
            });
            content.Child("ButtonAction2", [button](engine::TreeBuilder& bt) {
                button(bt, {140, 70}, "TextAction2");
            });
            content.Child("ButtonClose", [](engine::TreeBuilder& close) {
                close.Rect({1, 1}, {1, 1}, {0.5f, 0.5f}, {-8, -8}, {56, 56});
                close.Add<engine::Image>().Add<engine::Button>();
            });
        });
    });
}
