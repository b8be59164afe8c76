/*
 * Update feeds a one-second timer made in Start, and each tick lowers the count and rewrites the
 * text. The timer itself keeps running while the countdown is paused or over; Tick then does
 * nothing.
 */
#include "frame/timers/TextCountdown.h"

#include "engine/Time.h"
#include "frame/utils/Utils.h"

void TextCountdown::SetCountdownTime(int time, std::string infix, std::string posInfix, bool onlySec) {
    m_TimeCountdown = time;
    m_Infix = std::move(infix);
    m_PosInfix = std::move(posInfix);
    haveOnlySec = onlySec;
    // Only Tick calls the zero callback, so setting 0 here clears the text without calling it.
    if (time < 1) {
        if (m_TextTime) m_TextTime->SetText("");
        return;
    }
    ShowTime();
}

void TextCountdown::SetText(std::string text) {
    if (m_TextTime) m_TextTime->SetText(std::move(text));
    m_TimeCountdown = -1;
}

void TextCountdown::Start() {
    m_Timer = std::make_unique<ActionRepeatTimer>(1.0f, [this] { Tick(); });
}

void TextCountdown::Update() {
    if (m_Timer) m_Timer->UpdateTimer(engine::Time::deltaTime());
}

void TextCountdown::Tick() {
    // Both the -1 from SetText and the 0 of a finished countdown stop here, so the callback is not
    // repeated.
    if (setPause || m_TimeCountdown <= 0) return;
    --m_TimeCountdown;
    // The text first, so a callback that shows something else (SetText, a new countdown) keeps it.
    ShowTime();
    if (m_TimeCountdown == 0)
        if (auto cb = m_CountDownToZeroCb) cb();
}

void TextCountdown::ShowTime() {
    if (!m_TextTime) return;
    std::string time =
        haveOnlySec ? std::to_string(m_TimeCountdown) : Utils::FormatHourFromSec(m_TimeCountdown);
    m_TextTime->SetText(m_Infix + time + m_PosInfix);
}
