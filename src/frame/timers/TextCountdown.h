#pragma once
// Shows a countdown in a text, one second per tick of a 1 s repeating timer fed with game time.
// At 0 the zero callback runs once and the countdown stops; SetText shows a fixed text instead.
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "frame/timers/ActionRepeatTimer.h"

class TextCountdown : public engine::Behaviour {
public:
    // Stores all four; below 1 s the text becomes empty and nothing ticks, else it shows
    // infix + (digits when haveOnlySec, else "hh:mm:ss") + posInfix.
    void SetCountdownTime(int time, std::string infix = "", std::string posInfix = "",
                          bool haveOnlySec = false);
    // Shows text and stops the countdown (m_TimeCountdown = -1).
    void SetText(std::string text);
    int GetTimeLeft() const { return m_TimeCountdown; }
    void SetCountDownToZeroCallback(std::function<void()> cb) { m_CountDownToZeroCb = std::move(cb); }
    // Ticks are skipped while paused.
    void Pause(bool pause) { setPause = pause; }

    void Start() override;
    void Update() override;

    engine::Ref<engine::Text> m_TextTime;
    std::string m_Infix;
    std::string m_PosInfix;
    int m_TimeCountdown = 0;  // -1 while a fixed text is shown
    std::unique_ptr<ActionRepeatTimer> m_Timer;
    std::function<void()> m_CountDownToZeroCb;
    bool haveOnlySec = false;
    bool setPause = false;

private:
    void Tick();
    void ShowTime();
};
