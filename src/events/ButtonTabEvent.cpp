/*
 * Builds and drives one tab of an event list. SetEventInfo keeps the shared entry and writes its
 * name, icon and first countdown text; Update then lowers the time in that entry and rewrites the
 * text. OnClick hands the stored event id to m_TabClickCallback, if one is set. RegisterTemplate
 * supplies the objects that the other methods test for before use.
 */
#include "events/ButtonTabEvent.h"

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/BoxGameEventInfo.h"
#include "events/GameEventInfo.h"
#include "events/PopupGameEvents.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/timers/Timer.h"

void ButtonTabEvent::SetEventInfo(std::shared_ptr<GameEventInfo> eventInfo) {
    m_EventInfo = std::move(eventInfo);
    // A null entry is still stored, which stops Update, while the texts, icon and m_EventId of the
    // former entry stay.
    if (!m_EventInfo) return;
    m_EventId = m_EventInfo->m_EventId;
    engine::Debug::Log("[Event name]: " + m_EventInfo->m_EventName);
    if (m_TextName) m_TextName->SetText(m_EventInfo->m_EventName);
    if (m_TextTimeCountdown) {
        const bool counting = m_EventInfo->m_TimeLeftInSec > 0;
        m_TextTimeCountdown->sceneObject()->SetActive(counting);
        if (counting)
            m_TextTimeCountdown->SetText(BoxGameEventInfo::CountdownText(m_EventInfo->m_TimeLeftInSec.time));
    }
    if (m_ImageIcon) {
        auto sprite = PopupGameEvents::LoadEventSprite(m_EventInfo->m_PathImageIcon);
        // An event whose picture does not load gets the default icon instead.
        if (!sprite) {
            engine::Debug::Log("Sprite load false!");
            sprite = engine::Resources::TryLoad<engine::Sprite>(kDefaultIcon);
        }
        m_ImageIcon->SetSprite(std::move(sprite));
    }
}

void ButtonTabEvent::SetOn(bool isOn) {
    if (m_TabOn) m_TabOn->SetActive(isOn);
    if (m_TabOff) m_TabOff->SetActive(!isOn);
    if (m_TextName)
        m_TextName->SetColor(isOn ? engine::Color{96 / 255.f, 53 / 255.f, 34 / 255.f, 1}
                                  : engine::Color{1, 222 / 255.f, 143 / 255.f, 1});
}

void ButtonTabEvent::OnClick() {
    if (m_TabClickCallback) m_TabClickCallback(m_EventId);
}

void ButtonTabEvent::Update() {
    if (!m_TextTimeCountdown || !m_EventInfo || m_EventInfo->m_TimeLeftInSec <= 0) return;
    TimeStruct& left = m_EventInfo->m_TimeLeftInSec;
    const int64_t pass = Timer::calculatingTimePass(left.timeNow);
    // left refers into the shared entry, so every tab holding that entry sees the subtraction. The
    // text is therefore rewritten even when pass is 0, as another tab may already have taken the
    // second off. Once the time is 0 or less, the early return above leaves the last text
    // standing.
    if (pass >= 1) left = left - pass;
    m_TextTimeCountdown->SetText(BoxGameEventInfo::CountdownText(left.time));
}

void ButtonTabEvent::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {220, 90});
        b.Add<engine::Image>().Add<engine::Button>().Add<ButtonTabEvent>();
        b.Ref(&ButtonTabEvent::m_TabOn, "TabOn")
            .Ref(&ButtonTabEvent::m_TabOff, "TabOff")
            .Ref(&ButtonTabEvent::m_Notify, "Notify")
            .Ref(&ButtonTabEvent::m_ImageIcon, "ImageIcon")
            .Ref(&ButtonTabEvent::m_TextName, "TextName")
            .Ref(&ButtonTabEvent::m_TextTimeCountdown, "TextTimeCountdown");
        ImageChild(b, "TabOn", {0, 0}, {220, 90});
        ImageChild(b, "TabOff", {0, 0}, {220, 90});
        ImageChild(b, "ImageIcon", {-75, 0}, {60, 60});
        TextChild(b, "TextName", {30, 12}, {150, 36}, 20);
        TextChild(b, "TextTimeCountdown", {30, -22}, {150, 28}, 16);
        ImageChild(b, "Notify", {95, 30}, {24, 24});
        // The empty path binds the click to the tab's root, where the Button was added.
        FrameTemplates::BindClick(b, "", &ButtonTabEvent::OnClick);
    });
}
