/*
 * Drives one headline tab of the event host and builds the template it comes from. The template
 * holds two complete looks, on and off, each with its own name and time. SetEventHeadlineInfo
 * fills both at once, so SetOn only has to switch which one is active. A click passes the stored
 * event id to m_ButtonClickCallback.
 */
#include "eventtemplates/host/KvButtonHeadlineEvent.h"

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/EventViews.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/timers/TextCountdown.h"

namespace {

void ShowText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
// Switches the whole object, so a TextCountdown sitting on the same object is switched along with
// the text.
void ShowObject(const engine::Ref<engine::Text>& text, bool on) {
    if (text) text->sceneObject()->SetActive(on);
}

}  // namespace

void KvButtonHeadlineEvent::SetEventHeadlineInfo(KvEventHeadlineInfo* headlineInfo) {
    // Stored even when null; in that case the id, texts and look stay as they were.
    m_HeadlineInfo = headlineInfo;
    if (!headlineInfo) return;
    m_EventId = headlineInfo->m_EventId;
    ShowText(m_TextNameOn, headlineInfo->m_EventName);
    ShowText(m_TextNameOff, headlineInfo->m_EventName);
    const int left = headlineInfo->m_TimeLeftInSec;
    // A time of 1 second still counts down; 0 or a negative value hides both time texts and starts
    // no countdown.
    const bool counting = left >= 1;
    ShowObject(m_TextTimeOn, counting);
    ShowObject(m_TextTimeOff, counting);
    if (counting) {
        if (m_CountdownTextOn) m_CountdownTextOn->SetCountdownTime(left, "", "", false);
        if (m_CountdownTextOff) m_CountdownTextOff->SetCountdownTime(left, "", "", false);
    }
    // An event that names no icon shows its name alone.
    EventViews::ShowEventPicture(m_ImageIcon, headlineInfo->m_ImageIcon,
                                 ResourceHelper::LoadEventSprite(headlineInfo->m_ImageIcon, true));
    if (m_GoNotify) m_GoNotify->SetActive(headlineInfo->m_NotifyEnable);
    SetOn(headlineInfo->m_Selected);
}

void KvButtonHeadlineEvent::SetOn(bool isOn) {
    if (m_GoTabOn) m_GoTabOn->SetActive(isOn);
    if (m_GoTabOff) m_GoTabOff->SetActive(!isOn);
}

void KvButtonHeadlineEvent::OnClick() {
    if (m_ButtonClickCallback) {
        // The copy keeps the function alive while it runs, even if the call replaces the member or
        // destroys this button.
        auto callback = m_ButtonClickCallback;
        callback(m_EventId);
    }
}

void KvButtonHeadlineEvent::RegisterTemplate() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    engine::Templates::Register(kTemplatePath, [](TreeBuilder& b) {
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {240, 96});
        b.Add<engine::Image>().Add<engine::Button>().Add<KvButtonHeadlineEvent>();
        // Each look holds its own name and time.
        for (const char* look : {"TabOn", "TabOff"}) {
            b.Child(look, [look](TreeBuilder& t) {
                Centred(t, {0, 0}, {240, 96});
                t.Add<engine::Image>([look](engine::Image& i) {
                    i.SetRaycastTarget(false);
                    // Wrapped in a string_view to compare the characters; == on two plain char
                    // pointers would compare addresses.
                    Faces::Set(i, std::string_view(look) == "TabOn" ? Faces::kTabOn : Faces::kTabOff);
                });
                // Two lines: an event's name may wrap.
                TextChild(t, "TextName", {30, 16}, {170, 48}, 18);
                // Fits right under the name: the name spans 16 ± 24, from -8 to 40, and the time
                // -22 ± 14, from -36 to -8, both inside the button's height of 96.
                t.Child("TextTime", [look](TreeBuilder& c) {
                    Centred(c, {30, -22}, {170, 28});
                    c.Add<engine::Text>([](engine::Text& text) {
                        text.SetFontSize(16);
                        text.SetAlignment(engine::TextAnchor::MiddleCenter);
                        text.SetRaycastTarget(false);
                    });
                    c.Add<TextCountdown>();
                    // The path starts at the template's root, not at this child, so it needs the
                    // look's name in front, as in "TabOn/TextTime".
                    c.Ref(&TextCountdown::m_TextTime, std::string(look) + "/TextTime");
                });
            });
        }
        ImageChild(b, "ImageIcon", {-80, 0}, {64, 64});
        b.Child("Notify", [](TreeBuilder& n) {
            // Centred at (104, 32) with sides of 24, the dot reaches 116 and 44, just inside the
            // button's half size of 120 by 48.
            Centred(n, {104, 32}, {24, 24});
            Faces::Add(n, Faces::kDot);
        });
        // These paths must match the child names given above. Each TextTime path is bound twice,
        // once for its Text and once for the TextCountdown on the same object.
        b.Ref(&KvButtonHeadlineEvent::m_GoTabOn, "TabOn")
            .Ref(&KvButtonHeadlineEvent::m_GoTabOff, "TabOff")
            .Ref(&KvButtonHeadlineEvent::m_GoNotify, "Notify")
            .Ref(&KvButtonHeadlineEvent::m_ImageIcon, "ImageIcon")
            .Ref(&KvButtonHeadlineEvent::m_TextNameOn, "TabOn/TextName")
            .Ref(&KvButtonHeadlineEvent::m_TextNameOff, "TabOff/TextName")
            .Ref(&KvButtonHeadlineEvent::m_TextTimeOn, "TabOn/TextTime")
            .Ref(&KvButtonHeadlineEvent::m_TextTimeOff, "TabOff/TextTime")
            .Ref(&KvButtonHeadlineEvent::m_CountdownTextOn, "TabOn/TextTime")
            .Ref(&KvButtonHeadlineEvent::m_CountdownTextOff, "TabOff/TextTime");
        // The empty path stands for the root, which carries the Button.
        FrameTemplates::BindClick(b, "", &KvButtonHeadlineEvent::OnClick);
    });
}
