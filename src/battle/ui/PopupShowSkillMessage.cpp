/*
 * Plays a list of dialogue lines with one coroutine that shows a line, pauses and moves on. A tap
 * stops that coroutine and starts a new one on the next line, so index, goToNextMessage and
 * m_LineRoutine must change together. Running past the last line and closing early both end in
 * ClosePopup.
 */
#include "battle/ui/PopupShowSkillMessage.h"

#include <charconv>
#include <string>
#include <utility>

#include "content/ResourceHelper.h"
#include "engine/Canvas.h"
#include "engine/CanvasSkeleton.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace {

// The key stays 0 when the text is empty, does not start with a number or overflows an int;
// "12abc" gives 12.
int HeroKeyOf(const std::string& text) {
    int key = 0;
    std::from_chars(text.data(), text.data() + text.size(), key);
    return key;
}

void SetActive(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

PopupShowSkillMessage* PopupShowSkillMessage::ShowUp(std::vector<Message> lstMessage) {
    auto* popup = ShowPopup<PopupShowSkillMessage>(kTemplatePath);
    if (popup) popup->ShowMessage(std::move(lstMessage));
    return popup;
}

void PopupShowSkillMessage::ShowMessage(std::vector<Message> lines) {
    lstMessage = std::move(lines);
    // While a routine is running only the list is exchanged: the routine goes on from the current
    // index in the new lines, and a second one would advance index twice.
    if (m_LineRoutine.done()) m_LineRoutine = StartCoroutine(ShowLines());
}

engine::Routine PopupShowSkillMessage::ShowLines() {
    while (true) {
        // Tested before showing, so an empty list closes the popup without drawing a line.
        if (index >= static_cast<int>(lstMessage.size())) {
            ClosePopup();
            co_return;
        }
        ShowLine(lstMessage[index]);
        goToNextMessage = true;
        co_await engine::WaitForSeconds{timePause};
        // A tap restarts the routine, so reaching here means the pause ran out on this line.
        if (goToNextMessage) ++index;
    }
}

void PopupShowSkillMessage::ShowLine(const Message& line) {
    if (m_GoMessage) {
        // Gives the bubble canvas its own place in the drawing order, so that the layer and order
        // set below take effect.
        m_GoMessage->SetOverrideSorting(true);
        m_GoMessage->SetSortingLayer(kMessageSortingLayer);
        m_GoMessage->SetSortingOrder(kMessageSortingOrder);
    }
    // Both figures are loaded again for each line, since either hero may change from one line to
    // the next.
    for (auto [figure, key] : {std::pair{&m_SkeletonGraphicLeft, HeroKeyOf(line.urlImageLeft)},
                               std::pair{&m_SkeletonGraphicRight, HeroKeyOf(line.urlImageRight)}}) {
        if (!*figure) continue;
        ResourceHelper::LoadHeroSkeleton(**figure, key);
        (*figure)->sceneObject()->SetActive(true);
    }
    // Position 0 means the left figure speaks and anything else the right one. The listener is
    // tinted grey and its bubble is hidden.
    const bool rightSpeaks = line.floatPosition != 0;
    const engine::Color grey{kListenerTint, kListenerTint, kListenerTint, 1};
    const engine::Color full{1, 1, 1, 1};
    if (m_SkeletonGraphicLeft) m_SkeletonGraphicLeft->SetColor(rightSpeaks ? grey : full);
    if (m_SkeletonGraphicRight) m_SkeletonGraphicRight->SetColor(rightSpeaks ? full : grey);
    if (rightSpeaks) {
        if (titleRight) titleRight->SetText(line.heroName);
        if (messageRight) messageRight->SetText(line.message);
    } else {
        if (titleLeft) titleLeft->SetText(line.heroName);
        if (messageLeft) messageLeft->SetText(line.message);
    }
    SetActive(imgTitleRight, rightSpeaks);
    SetActive(imgMessageRight, rightSpeaks);
    SetActive(imgTitleLeft, !rightSpeaks);
    SetActive(imgMessageLeft, !rightSpeaks);
}

void PopupShowSkillMessage::NextMessage() {
    if (!goToNextMessage || m_Closing) return;
    StopCoroutine(m_LineRoutine);
    goToNextMessage = false;
    ++index;
    m_LineRoutine = StartCoroutine(ShowLines());
}

void PopupShowSkillMessage::ClosePopup() {
    // The close action runs once, however the last line was left.
    if (m_Closing) return;
    // Set before the callback runs, so a callback that calls ClosePopup again returns at once.
    m_Closing = true;
    goToNextMessage = false;
    if (cbCloseMessage) cbCloseMessage();
    BasePopup::ClosePopup();
}
