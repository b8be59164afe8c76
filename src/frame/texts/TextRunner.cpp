/*
 * Counts a displayed number towards a target. RunTextValue takes the start from the label's own
 * text and sets a signed speed; UpdateTextRunner then gathers progress in m_Carry and moves whole
 * units of it into m_CurrentValue.
 */
#include "frame/texts/TextRunner.h"

#include <charconv>
#include <cmath>
#include <string>

#include "frame/utils/Utils.h"

TextRunner::TextRunner(engine::Ref<engine::Text> text, float durationPace)
    : m_TextUI(std::move(text)), m_DurationPace(durationPace) {
    Show();
}

void TextRunner::SetTextValue(int64_t value) {
    if (!m_TextUI) return;
    m_CurrentValue = value;
    Show();
}

void TextRunner::RunTextValue(int64_t value) {
    if (!m_TextUI) return;
    std::string shown = m_TextUI->text();
    std::erase(shown, '.');
    std::string_view digits = Utils::TrimWhiteSpace(shown);
    int64_t current = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), current);
    // The whole text must be a number: "12k" stops the parser early and is refused, as is a value
    // too large for 64 bits.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
        m_CurrentValue = 0;
        return;
    }
    m_CurrentValue = current;
    if (value == current) return;
    m_DestValue = value;
    m_Carry = 0;
    m_OnRunning = true;
    if (m_DurationPace <= 0) {
        // No time to run in: land on the target.
        m_Speed = 0;
        m_CurrentValue = value;
        m_OnRunning = false;
        Show();
        return;
    }
    // From 100 to 250 in 0.5 s gives 300 per second; counting down gives a negative speed.
    m_Speed = static_cast<float>(static_cast<double>(value - current) / m_DurationPace);
}

void TextRunner::UpdateTextRunner(float deltaTime) {
    if (!m_TextUI || !m_OnRunning || m_Speed == 0) return;
    m_Carry += static_cast<double>(m_Speed) * deltaTime;
    double remaining = static_cast<double>(m_DestValue - m_CurrentValue);
    // The comparison follows the direction: counting down with -20 left, a carry of -30 has passed
    // the target and lands on it.
    if (m_Speed > 0 ? m_Carry >= remaining : m_Carry <= remaining) {
        m_CurrentValue = m_DestValue;
        m_Carry = 0;
        m_OnRunning = false;
    } else {
        // Shown rounded to the nearest whole number (halves to even); the rest is carried on.
        double step = std::nearbyint(m_Carry);
        // A carry of 0.4 adds nothing; at 0.8 it adds 1 and leaves -0.2, so rounding loses no
        // progress.
        m_CurrentValue += static_cast<int64_t>(step);
        m_Carry -= step;
    }
    Show();
}

void TextRunner::Show() {
    if (m_TextUI) m_TextUI->SetText(std::to_string(m_CurrentValue));
}
