#pragma once
// Device facts. The desktop unique id is made once and kept in the persistent data folder.
#include <string>

namespace engine {

class Device {
public:
    static std::string model();
    static std::string uniqueId();
    static std::string os();
    // Tests and platform bridges set the facts; an empty value keeps the current one.
    static void Set(std::string model, std::string uniqueId, std::string os);
    static void Reset();
};

}  // namespace engine
