#include "engine/Device.h"

#include <sys/stat.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>

#include "engine/Application.h"
#include "engine/DamagedFile.h"
#include "engine/Debug.h"
#include "engine/Files.h"

namespace engine {

namespace {

struct State {
    std::string model;
    std::string uniqueId;
    std::string os;
    bool unsaved = false;  // uniqueId could not be written to its file
};

constexpr uint64_t kMaxIdFileBytes = 4096;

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

bool IsWellFormedId(std::string_view id) {
    if (id.size() < 16 || id.size() > 128) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

std::string IdFile() {
    const std::string& dir = Application::persistentDataPath();
    return dir.empty() ? std::string() : (std::filesystem::path(dir) / "device_id").string();
}

// The id is the guest account's only key: it is written whole or not at all, and only the user reads it.
bool KeepId(const std::string& file, const std::string& id) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    std::string error;
    if (Files::WriteOwnerOnly(file, id + "\n", error)) return true;
    Debug::LogWarning("Device: cannot keep the device id in " + file + " (" + error +
                      "); it holds for this run and is written again before the program ends");
    return false;
}

// The id kept in the data folder; none when there is none. A file that is there but does not hold one
// is moved aside with a warning, never written over.
std::optional<std::string> ReadKeptId(const std::string& file) {
    std::error_code ec;
    if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    std::string why;
    auto bytes = Files::ReadRegular(file, kMaxIdFileBytes, why);
    std::string id;
    if (bytes) {
        id.assign(bytes->begin(), bytes->end());
        id = id.substr(0, id.find('\n'));
        if (IsWellFormedId(id)) {
            ::chmod(file.c_str(), 0600);  // files of earlier versions were open to others
            return id;
        }
        why = "it holds no device id";
    }
    std::string error;
    const std::string moved = DamagedFile::MoveAside({file}, error);
    Debug::LogWarning("Device: " + file + " is unreadable or malformed (" + why + "); " +
                      (moved.empty() ? "it cannot be moved aside: " + error : "moved aside to " + moved) +
                      "; a new device id is made");
    return std::nullopt;
}

// Made once per install: read from the data folder, else made and written there.
std::string LoadOrMakeId() {
    const std::string file = IdFile();
    if (file.empty()) return NewId();
    if (auto kept = ReadKeptId(file)) return *kept;
    std::string id = NewId();
    S().unsaved = !KeepId(file, id);
    return id;
}

// A write that failed at start is tried again as the engine shuts down, so a disk that had room again keeps
// the id the run used.
void RetryUnsaved() {
    if (!S().unsaved || S().uniqueId.empty()) return;
    const std::string file = IdFile();
    S().unsaved = !file.empty() && !KeepId(file, S().uniqueId);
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

void Device::Reset() {
    RetryUnsaved();
    S() = State{};
}

}  // namespace engine
