/*
 * Fills and switches one selectable day tab built from its own template. InitData stores the entry
 * and draws its texts and icon, SetOn swaps the two looks, and TabClick hands the stored entry's
 * id to ItemClickCb. A click does not change the look by itself; the code that owns the tabs has
 * to call SetOn.
 */
#include "events/Tab7Day.h"

#include <string>
#include <utility>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/GameEventInfo.h"
#include "events/PopupGameEvents.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"

// A null entry is stored too: the old texts and icon stay on show, but TabClick then does nothing.
void Tab7Day::InitData(std::shared_ptr<GameEventInfo> data) {
    m_Data = std::move(data);
    if (!m_Data) return;
    // The event id doubles as the day number, so id 3 gives the translated word followed by 3.
    if (m_LabelDay)
        m_LabelDay->SetText(I2LanguagesHelper::GetTranslation("MISC_2_LBL_DAY_2") + " " +
                            std::to_string(m_Data->m_EventId));
    if (m_LabelEvent) m_LabelEvent->SetText(m_Data->m_EventName);
    if (m_Icon) m_Icon->SetSprite(PopupGameEvents::LoadEventSprite(m_Data->m_PathImageIcon));
}

// Each on object and its off partner get opposite states, whatever was set before. The day label
// is a single text, so it is recoloured instead: dark brown when on, pale yellow when off.
void Tab7Day::SetOn(bool isOn) {
    if (m_TabOn) m_TabOn->SetActive(isOn);
    if (m_LabelOn) m_LabelOn->SetActive(isOn);
    if (m_TabOff) m_TabOff->SetActive(!isOn);
    if (m_LabelOff) m_LabelOff->SetActive(!isOn);
    if (m_LabelDay)
        m_LabelDay->SetColor(isOn ? engine::Color{94 / 255.f, 51 / 255.f, 34 / 255.f, 1}
                                  : engine::Color{1, 222 / 255.f, 143 / 255.f, 1});
}

void Tab7Day::TabClick() {
    if (ItemClickCb && m_Data) ItemClickCb(m_Data->m_EventId);
}

void Tab7Day::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        // Anchored and pivoted at the parent's top left corner, with a fixed size of 132 by 96.
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {132, 96});
        b.Add<engine::Image>().Add<engine::Button>().Add<Tab7Day>();
        b.Ref(&Tab7Day::m_TabOn, "TabOn")
            .Ref(&Tab7Day::m_TabOff, "TabOff")
            .Ref(&Tab7Day::m_LabelOn, "LabelOn")
            .Ref(&Tab7Day::m_LabelOff, "LabelOff")
            .Ref(&Tab7Day::m_Notify, "Notify")
            .Ref(&Tab7Day::m_Icon, "Icon")
            .Ref(&Tab7Day::m_LabelDay, "LabelDay")
            .Ref(&Tab7Day::m_LabelEvent, "LabelEvent");
        ImageChild(b, "TabOn", {0, 0}, {132, 96});
        ImageChild(b, "TabOff", {0, 0}, {132, 96});
        ImageChild(b, "LabelOn", {0, -36}, {120, 20});
        ImageChild(b, "LabelOff", {0, -36}, {120, 20});
        ImageChild(b, "Icon", {0, 8}, {52, 52});
        TextChild(b, "LabelDay", {0, 38}, {120, 24}, 18);
        TextChild(b, "LabelEvent", {0, -36}, {120, 20}, 14);
        ImageChild(b, "Notify", {56, 38}, {20, 20});
        FrameTemplates::BindClick(b, "", &Tab7Day::TabClick);
    });
}
