#pragma once
// Static helpers of the core library offered to scripts.
#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "lua/LuaAny.h"

class PaddingInfo;
namespace engine {
class SceneObject;
class Component;
}  // namespace engine

class KvCoreUtils {
public:
    static bool IsEditor();
    static std::shared_ptr<PaddingInfo> CalculateSafePadding(engine::Vec2 canvasSize);
    // 32 lower-case hexadecimal digits of the MD5 of the UTF-8 bytes.
    static std::string Md5Sum(const std::string& input);
    static bool IsGOContainComponent(engine::SceneObject* go, const std::string& componentName);
    // Uniform in [n1, n2], both included; n1 > n2 is refused (a Lua error for scripts).
    static int RandomInt(int n1, int n2);
    static float RandomFloat(float n1, float n2);

    // The component of that type name on go (registered client and engine names), or null.
    static engine::Component* FindComponent(engine::SceneObject* go, const std::string& componentName);
};

class GenericHelper {
public:
    static std::vector<LuaAny> GenerateListObject();
    static std::vector<LuaAny> GenerateArrayObject(int number);
    // "{0}", "{1}" ... replaced by the parameters' texts; an index past the list stays as written.
    static std::string StringFormat(const std::string& strInput, const std::vector<LuaAny>& arrParams);
};
