#include "engine/AudioClip.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/Debug.h"
#include "engine/FolderList.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/Shutdown.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Walks the RIFF chunks for the byte rate ("fmt ") and the sample bytes ("data"); reads headers only.
std::optional<float> WavLength(std::ifstream& in) {
    std::array<uint8_t, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (std::string(riff.begin(), riff.begin() + 4) != "RIFF" ||
        std::string(riff.begin() + 8, riff.end()) != "WAVE")
        return std::nullopt;
    uint32_t byteRate = 0;
    for (;;) {
        std::array<uint8_t, 8> header{};
        if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
        std::string id(header.begin(), header.begin() + 4);
        uint32_t size = Le32(header.data() + 4);
        if (id == "fmt ") {
            std::array<uint8_t, 16> fmt{};
            if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size()))
                return std::nullopt;
            byteRate = Le32(fmt.data() + 8);
            size -= fmt.size();
        } else if (id == "data") {
            if (byteRate == 0) return std::nullopt;
            return static_cast<float>(static_cast<double>(size) / byteRate);
        }
        in.seekg(size + (size & 1), std::ios::cur);  // chunks are padded to even sizes
        if (!in) return std::nullopt;
    }
}

std::optional<float> JsonLength(std::ifstream& in) {
    auto j = ReadJson(std::string(std::istreambuf_iterator<char>(in), {}));
    if (!j.is_object()) return std::nullopt;
    auto it = j.find("length");
    if (it == j.end() || !it->is_number() || it->get<double>() < 0) return std::nullopt;
    return it->get<float>();
}

FolderList& Folders() {
    static FolderList folders;
    return folders;
}

constexpr std::array<const char*, 2> kExtensions = {".wav", ".json"};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogWarning("AudioClip: cannot read \"" + file + "\"");
        return nullptr;
    }
    fs::path path(file);
    std::optional<float> length = path.extension() == ".json" ? JsonLength(in) : WavLength(in);
    if (!length) {
        Debug::LogWarning("AudioClip: no length in \"" + file + "\"");
        return nullptr;
    }
    return std::make_shared<AudioClip>(path.stem().string(), *length);
}

void AudioClip::AddFolder(std::string resourcesDir) {
    static const bool installed = [] {
        Resources::AddLoader<AudioClip>([](const std::string& path) -> std::shared_ptr<AudioClip> {
            for (const char* ext : kExtensions)
                if (std::string file = Folders().Locate(path + ext); !file.empty()) return FromFile(file);
            return nullptr;
        });
        RegisterShutdownHook([] { AudioClip::ResetFolders(); });
        return true;
    }();
    (void)installed;
    Folders().Add(std::move(resourcesDir));
}

void AudioClip::ResetFolders() { Folders().Clear(); }

}  // namespace engine
