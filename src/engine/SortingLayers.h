#pragma once
// Named sorting layers in drawing order (index 0 drawn first). "Default" always exists.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Replaces the layers; "Default" goes first when the list lacks it.
    static void Define(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    // -1 when undefined.
    static int IndexOf(std::string_view name);
    // name when defined; otherwise "Default" and a warning naming who asked.
    static std::string Validate(const std::string& name, std::string_view who);
    static void Reset();
};

}  // namespace engine
