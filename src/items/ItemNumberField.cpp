/*
 * Reads an amount out of a text field and puts a corrected one back. The field's text is the only
 * state: the edit rule and the two steppers parse it afresh through Read and replace it through
 * Set.
 */
#include "items/ItemNumberField.h"

#include <algorithm>

#include "engine/InputField.h"
#include "frame/popups/DialogTemplates.h"

namespace ItemNumberField {

int ToLimit(int64_t count) { return static_cast<int>(std::min(count, kMaxNumber)); }

std::optional<int> Read(const engine::InputField* field) {
    if (!field) return std::nullopt;
    return DialogTemplates::ParseNumber(field->text());
}

int ReadOrZero(const engine::InputField* field) { return Read(field).value_or(0); }

void Set(engine::InputField* field, int64_t number) {
    if (field) field->SetText(std::to_string(number));
}

void OnEdit(engine::InputField* field, int limit) {
    if (!field) return;
    const std::string& text = field->text();
    if (std::all_of(text.begin(), text.end(), [](unsigned char ch) { return std::isspace(ch) != 0; })) return;
    const std::optional<int> n = Read(field);
    // With limit 10, "12", "-3" and "abc" all become 10, while "0" stays. With limit 0, "-3" is
    // kept, since it is not above the limit.
    if (!n || *n > limit || (*n < 0 && limit >= 1)) Set(field, limit);
}

void OnValueChanged(engine::InputField* field) {
    if (field && field->text() == "0") field->SetText("1");
}

void Plus(engine::InputField* field, int limit, std::optional<int> cap) {
    const std::optional<int> n = Read(field);
    if (!n) {
        Set(field, limit);
        return;
    }
    // Widened before adding, because 2147483647 + 1 would overflow an int; the sum then fails the
    // limit test.
    const int64_t next = int64_t{*n} + 1;
    if (next > limit) return;
    if (cap && (next > *cap || next < 1)) {
        Set(field, *cap);
        return;
    }
    Set(field, next);
}

void Minus(engine::InputField* field, int limit) {
    const std::optional<int> n = Read(field);
    if (!n) {
        Set(field, limit);
        return;
    }
    if (*n >= 2) Set(field, *n - 1);
}

}  // namespace ItemNumberField
