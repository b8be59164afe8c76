/*
 * Works out how long a sound lasts from its headers and builds clips that remember where their
 * samples are. FromFile and FromBytes both go through EncodedLength, which picks the Ogg or WAV
 * parser by the leading tag; a JSON file supplies a length alone. The parsers report failure as an
 * empty optional, which EncodedLength turns into -1. AddFolder ties this to Resources, whose
 * loader searches the shared folder list and hands the file it finds to FromFile.
 */
#include "engine/AudioClip.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Debug.h"
#include "engine/FolderList.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/Shutdown.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Built byte by byte, so neither the alignment of p nor the byte order of the machine matters. The
// caller must have checked that four bytes are there.
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint64_t Le64(const uint8_t* p) { return Le32(p) | static_cast<uint64_t>(Le32(p + 4)) << 32; }

// A tag that would run past the end counts as a mismatch, so callers can probe near the end of a
// buffer.
bool Tag(const Bytes& b, size_t at, std::string_view tag) {
    return at + tag.size() <= b.size() &&
           std::equal(tag.begin(), tag.end(), b.begin() + static_cast<long>(at));
}

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Walks the RIFF chunks for the format ("fmt ") and the sample bytes ("data"). The length comes from the
// byte rate; the sample rate, the channels and the bits a sample give the frames the samples decode to,
// which a header that lies about its rate makes disagree (the decoder trusts the sample rate).
std::optional<float> WavLength(const Bytes& b) {
    if (!Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return std::nullopt;
    uint32_t byteRate = 0, sampleRate = 0;
    uint16_t channels = 0, bits = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = Le32(b.data() + at + 4);
        if (Tag(b, at, "fmt ")) {
            // The fields read below reach 16 bytes into the chunk body, so both the claimed size
            // and the buffer must cover them.
            if (size < 16 || at + 8 + 16 > b.size()) return std::nullopt;
            const uint8_t* fmt = b.data() + at + 8;
            channels = Le16(fmt + 2);
            sampleRate = Le32(fmt + 4);
            byteRate = Le32(fmt + 8);
            bits = Le16(fmt + 14);
        } else if (Tag(b, at, "data")) {
            // The values are still zero when the samples come before the format chunk. Such a file
            // gives no length, and the divisions below are kept from a zero divisor.
            if (byteRate == 0 || sampleRate == 0 || channels == 0 || bits == 0) return std::nullopt;
            const double seconds = static_cast<double>(size) / byteRate;
            // For 176400 bytes of 16-bit mono at 44100 Hz and 88200 bytes a second, both results
            // are 2 s. If the header said 11025 Hz, decoded would be 8 s, more than twice 2 s, and
            // the file would be refused.
            const double decoded =
                static_cast<double>(size) * 8 / (static_cast<double>(bits) * channels) / sampleRate;
            if (decoded > 2 * seconds || seconds > 2 * decoded) return std::nullopt;
            return static_cast<float>(seconds);
        }
        // A chunk of 5 bytes advances by 8 + 5 + 1 = 14.
        at += 8 + static_cast<size_t>(size) + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

// The sample rate from the Vorbis identification header, the sample count from the granule position
// of the last page.
std::optional<float> OggLength(const Bytes& b) {
    if (!Tag(b, 0, "OggS")) return std::nullopt;
    uint32_t rate = 0;
    // The loop bound leaves 16 bytes from at, enough for the four-byte rate at offset 12. Only the
    // first 512 positions are searched, as the identification header opens the stream.
    for (size_t at = 0; at + 16 <= b.size() && at < 512; ++at)
        if (Tag(b, at, "\x01vorbis")) {
            rate = Le32(b.data() + at + 12);
            break;
        }
    if (rate == 0) return std::nullopt;
    // Searching backwards finds the last page first. Starting 14 bytes from the end keeps the
    // eight-byte position at offset 6 inside the buffer; 96000 samples at 48000 Hz give 2 s.
    for (size_t at = b.size() >= 14 ? b.size() - 14 : 0; at > 0; --at)
        if (Tag(b, at, "OggS"))
            return static_cast<float>(static_cast<double>(Le64(b.data() + at + 6)) / rate);
    return std::nullopt;
}

std::optional<float> JsonLength(const Bytes& b) {
    auto j = ReadJson(b);
    if (!j.is_object()) return std::nullopt;
    auto it = j.find("length");
    if (it == j.end() || !it->is_number() || it->get<double>() < 0) return std::nullopt;
    return it->get<float>();
}

FolderList& Folders() {
    static FolderList folders;
    return folders;
}

constexpr std::array<const char*, 3> kExtensions = {".ogg", ".wav", ".json"};

std::string TooLong(float length) {
    char text[96];
    std::snprintf(text, sizeof text, "it claims %.0f s, longer than a clip may last (%.0f s)", length,
                  AudioClip::kMaxSeconds);
    return text;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogWarning("AudioClip: cannot read \"" + file + "\"");
        return nullptr;
    }
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::path path(file);
    const bool json = path.extension() == ".json";
    // Failure has two forms here: JsonLength returns an empty optional, EncodedLength a negative
    // number. The test below covers both.
    std::optional<float> length = json ? JsonLength(bytes) : std::optional<float>(EncodedLength(bytes));
    if (!length || *length < 0) {
        Debug::LogWarning("AudioClip: no length in \"" + file + "\"");
        return nullptr;
    }
    if (*length > kMaxSeconds) {
        Debug::LogWarning("AudioClip: \"" + file + "\" refused: " + TooLong(*length));
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(path.stem().string(), *length);
    // A JSON file holds no samples, so its clip keeps an empty file name and hasSamples() stays
    // false.
    if (!json) clip->m_file = file;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, Bytes bytes) {
    const float length = EncodedLength(bytes);
    if (length < 0) return nullptr;
    if (length > kMaxSeconds) {
        Debug::LogWarning("AudioClip: \"" + name + "\" refused: " + TooLong(length));
        return nullptr;
    }
    // The name is moved only here, after the warning above has had its chance to use it.
    auto clip = std::make_shared<AudioClip>(std::move(name), length);
    clip->m_bytes = std::make_shared<const Bytes>(std::move(bytes));
    return clip;
}

float AudioClip::EncodedLength(const Bytes& bytes) {
    std::optional<float> length = Tag(bytes, 0, "OggS") ? OggLength(bytes) : WavLength(bytes);
    return length ? *length : -1.f;
}

void AudioClip::AddFolder(std::string resourcesDir) {
    // The static makes the loader and the shutdown hook register once, however many folders are
    // added. The loader reads the folder list at each lookup, so folders added later are found
    // too.
    static const bool installed = [] {
        Resources::AddLoader<AudioClip>([](const std::string& path) -> std::shared_ptr<AudioClip> {
            // The extension order decides between files of the same name: .ogg comes before .wav,
            // and .json is the last resort.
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
