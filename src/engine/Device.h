#pragma once
// Device facts. The desktop unique id is made once and kept in the persistent data folder's "device_id"
// (0600, replaced whole); a file there that holds no id is moved aside with a warning. When it cannot be
// written the id holds for the run, and Reset (engine shutdown) tries the write again.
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
