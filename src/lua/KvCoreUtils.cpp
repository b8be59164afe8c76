/*
 * Gives scripts small static services: an editor check, canvas padding, an MD5 digest, a component
 * search, random numbers, value lists and placeholder formatting. The component search compares
 * names taken from the class registry in LuaBind, and the containment test is that search checked
 * for null. Formatting walks its template once and hands each matched parameter to TextOf, which
 * chooses the spelling by the type stored in the LuaAny.
 */
#include "lua/KvCoreUtils.h"

#include <cstdio>
#include <limits>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "frame/pools/PaddingInfo.h"
#include "frame/utils/MD5.h"
#include "frame/utils/UtilsScene.h"
#include "lua/LuaBind.h"

bool KvCoreUtils::IsEditor() { return engine::Application::isEditor(); }

std::shared_ptr<PaddingInfo> KvCoreUtils::CalculateSafePadding(engine::Vec2 canvasSize) {
    return std::make_shared<PaddingInfo>(Utils::CalculateSafePadding(canvasSize));
}

std::string KvCoreUtils::Md5Sum(const std::string& input) {
    static const char* kHex = "0123456789abcdef";
    std::string out;
    for (uint8_t byte : MD5::GetMd5Bytes(input)) {
        // High half first: the byte 0x3f becomes "3f".
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
    }
    return out;
}

engine::Component* KvCoreUtils::FindComponent(engine::SceneObject* go, const std::string& componentName) {
    if (!go) return nullptr;
    // The name is taken from the exact runtime type, so a base class name does not match a derived
    // component. The first match in component order wins.
    for (engine::Component* c : go->components())
        if (luabind::ClassName(typeid(*c)) == componentName) return c;
    return nullptr;
}

bool KvCoreUtils::IsGOContainComponent(engine::SceneObject* go, const std::string& componentName) {
    return FindComponent(go, componentName) != nullptr;
}

int KvCoreUtils::RandomInt(int n1, int n2) {
    if (n1 > n2) throw std::invalid_argument("RandomInt: the first bound exceeds the second");
    // Adding one makes the upper bound reachable: (1, 6) asks for Range(1, 7). The test keeps that
    // addition from overflowing at the largest int.
    if (n2 < std::numeric_limits<int>::max()) return engine::Random::Range(n1, n2 + 1);
    return engine::Random::Range(n1 - 1, n2) + 1;
}

float KvCoreUtils::RandomFloat(float n1, float n2) { return engine::Random::Range(n1, n2); }

std::vector<LuaAny> GenericHelper::GenerateListObject() { return {}; }

std::vector<LuaAny> GenericHelper::GenerateArrayObject(int number) {
    // Zero and negative counts give an empty list. Larger ones stop at 1 << 20 = 1048576 elements,
    // each starting as nil.
    return std::vector<LuaAny>(number > 0 ? static_cast<size_t>(std::min(number, 1 << 20)) : 0);
}

namespace {
// Doubles keep 15 significant digits, so 0.1 prints as "0.1" and 3.0 as "3". Nil, host objects and
// tables end in text(), which is empty for them.
std::string TextOf(const LuaAny& v) {
    const auto& s = v.storage();
    if (auto* b = std::get_if<bool>(&s)) return *b ? "True" : "False";
    if (auto* i = std::get_if<int64_t>(&s)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&s)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.15g", *d);
        return buf;
    }
    return v.text();
}
}  // namespace

std::string GenericHelper::StringFormat(const std::string& strInput, const std::vector<LuaAny>& arrParams) {
    std::string out;
    for (size_t i = 0; i < strInput.size(); ++i) {
        if (strInput[i] == '{') {
            size_t close = strInput.find('}', i);
            // Accepts one to nine characters between the braces, so "{}" stays as written and
            // stoul below can never go out of range.
            if (close != std::string::npos && close > i + 1 && close - i <= 10) {
                std::string digits = strInput.substr(i + 1, close - i - 1);
                if (digits.find_first_not_of("0123456789") == std::string::npos) {
                    size_t index = std::stoul(digits);
                    if (index < arrParams.size()) {
                        out += TextOf(arrParams[index]);
                        // The loop's ++i then resumes after the brace. Inserted text is not
                        // scanned again, so a parameter that itself contains "{1}" comes out
                        // unchanged.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += strInput[i];
    }
    return out;
}
