#pragma once
// The number field of the amount popups (sell, use, summon): a text field read as a 32-bit number,
// bounded by a limit, with plus and minus buttons.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class InputField;
}

namespace ItemNumberField {

// The largest count a field can hold; counts above it are capped here rather than wrapped.
inline constexpr int64_t kMaxNumber = 2147483647;

// The count as a field limit: capped at kMaxNumber, negatives kept.
int ToLimit(int64_t count);
// The field's text as a 32-bit number; nothing when it is not one.
std::optional<int> Read(const engine::InputField* field);
// The field's number, 0 when it is not one.
int ReadOrZero(const engine::InputField* field);
void Set(engine::InputField* field, int64_t number);

// The edit rule: blank is left alone; not a number, a number above the limit or a negative one (while
// the limit is at least 1) becomes the limit.
void OnEdit(engine::InputField* field, int limit);
// Exactly "0" becomes "1".
void OnValueChanged(engine::InputField* field);
// n + 1 unless that passes the limit; not a number becomes the limit. With a cap (the summon popup),
// n + 1 above the cap or below 1 sets the cap instead.
void Plus(engine::InputField* field, int limit, std::optional<int> cap = std::nullopt);
// n - 1 from 2 up; not a number becomes the limit.
void Minus(engine::InputField* field, int limit);

}  // namespace ItemNumberField
