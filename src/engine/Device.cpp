#include "engine/Device.h"

#include <sys/utsname.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/Application.h"
#include "engine/Debug.h"

namespace engine {

namespace {

struct State {
    std::string model;
    std::string uniqueId;
    std::string os;
};

State& S() {
    static State s;
    return s;
}

std::string NewId() {
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
    return id;
}

// Made once per install: read from the data folder, else made and written there.
std::string LoadOrMakeId() {
    const std::string& dir = Application::persistentDataPath();
    if (dir.empty()) return NewId();
    std::filesystem::path file = std::filesystem::path(dir) / "device_id";
    std::string id;
    if (std::ifstream in(file); in && std::getline(in, id) && id.size() >= 16) return id;
    id = NewId();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::ofstream out(file, std::ios::trunc);
    out << id << "\n";
    if (!out) Debug::LogWarning("Device: cannot keep the device id in " + file.string());
    return id;
}

}  // namespace

std::string Device::model() {
    if (S().model.empty()) S().model = "Desktop";
    return S().model;
}

std::string Device::uniqueId() {
    if (S().uniqueId.empty()) S().uniqueId = LoadOrMakeId();
    return S().uniqueId;
}

std::string Device::os() {
    if (S().os.empty()) {
        utsname u{};
        S().os = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "Unknown";
    }
    return S().os;
}

void Device::Set(std::string model, std::string uniqueId, std::string os) {
    if (!model.empty()) S().model = std::move(model);
    if (!uniqueId.empty()) S().uniqueId = std::move(uniqueId);
    if (!os.empty()) S().os = std::move(os);
}

void Device::Reset() { S() = State{}; }

}  // namespace engine
