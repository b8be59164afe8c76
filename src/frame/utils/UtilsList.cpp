// List conversions, list logs and random helpers.
#include "engine/Debug.h"
#include "engine/Random.h"
#include "frame/utils/Utils.h"

namespace Utils {

std::vector<std::string> ListLongToListString(const std::vector<int64_t>& lstInput) {
    std::vector<std::string> out;
    out.reserve(lstInput.size());
    for (int64_t v : lstInput) out.push_back(std::to_string(v));
    return out;
}

std::vector<int32_t> ListLongToListInt(const std::vector<int64_t>& lstInput) {
    std::vector<int32_t> out;
    out.reserve(lstInput.size());
    // Going through the unsigned type keeps the low 32 bits, so large values wrap instead of
    // saturating: 4294967297 becomes 1.
    for (int64_t v : lstInput) out.push_back(static_cast<int32_t>(static_cast<uint32_t>(v)));
    return out;
}

std::vector<int32_t> ConvertListLongToInt(const std::vector<int64_t>& lstLong) {
    return ListLongToListInt(lstLong);
}

std::vector<int64_t> ListIntToListLong(const std::vector<int32_t>& lstInput) {
    return std::vector<int64_t>(lstInput.begin(), lstInput.end());
}

std::vector<int64_t> ConvertListIntToLong(const std::vector<int32_t>& lstInt) {
    return ListIntToListLong(lstInt);
}

void PrintArrayInt(const std::vector<int32_t>& list, bool isError) {
    detail::LogListText(detail::JoinTexts(list), isError);
}

// Defined here so that the list templates in the header can log without including the engine's
// debug header.
void detail::LogListText(const std::string& text, bool error) {
    if (error)
        engine::Debug::LogError(text);
    else
        engine::Debug::Log(text);
}

int RandomInt(int from, int to) {
    // The difference is taken in 64 bits because it can overflow int for distant bounds. Empty,
    // reversed and one-value ranges return from without using up a draw.
    if (static_cast<int64_t>(to) - from < 2) return from;
    return engine::Random::Range(from, to);
}

float RandomFloat(float from, float to) { return engine::Random::Range(from, to); }

// The draw is 0 to 99, so 0 or less never succeeds and 100 or more always does.
bool GetAChance(int percent) { return RandomInt(0, 100) < percent; }

}  // namespace Utils
