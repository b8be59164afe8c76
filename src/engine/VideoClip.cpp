/*
 * Finds a clip's length and picture size from its header and builds a VideoClip from them.
 * FromFile and FromBytes either walk MP4 boxes through a Source or read a JSON object; both paths
 * end in an optional Header, and an empty one becomes a warning and a null clip. The folders and
 * the broken names sit in one shared State, which the shutdown hook replaces with an empty one.
 * The first AddFolder also registers the loader through which Resources reaches FromFile.
 */
#include "engine/VideoClip.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <vector>

#include "engine/Debug.h"
#include "engine/FolderList.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/Shutdown.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

struct State {
    FolderList folders;
    std::set<std::string> broken;
};

State& S() {
    static State s;
    // Runs once, on the first use of the state. The hook assigns over the same object, so
    // references handed out by S() stay valid after a shutdown.
    static const bool hooked = (RegisterShutdownHook([] { S() = State{}; }), true);
    (void)hooked;
    return s;
}

// A width or height of 0 means the header gave none, which is accepted; a missing length is not,
// and is reported as an empty optional instead.
struct Header {
    float length = 0;
    int width = 0, height = 0;
};

// Big-endian number of n bytes, n at most 8: 00 00 03 E8 gives 1000.
uint64_t Be(const uint8_t* p, int n) {
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | p[i];
    return v;
}

// Where a clip header is read from: a file on disk (only the boxes needed are read) or bytes in memory.
class Source {
public:
    virtual ~Source() = default;
    virtual uint64_t size() const = 0;
    // n bytes at offset at; false when they are not all there.
    virtual bool Read(uint64_t at, uint8_t* out, size_t n) = 0;
};

class FileSource : public Source {
public:
    // Keeps a reference, so the stream must outlive the source. When the end cannot be told, tellg
    // gives -1 and the size becomes 0, so the box walk finds nothing.
    explicit FileSource(std::ifstream& in) : m_in(in) {
        m_in.seekg(0, std::ios::end);
        const auto end = m_in.tellg();
        m_size = end < 0 ? 0 : static_cast<uint64_t>(end);
    }
    uint64_t size() const override { return m_size; }
    bool Read(uint64_t at, uint8_t* out, size_t n) override {
        // Subtracting instead of adding at + n keeps a huge offset from wrapping round. With 100
        // bytes, at 96 and n 8, only 4 are left and the read is refused.
        if (at > m_size || n > m_size - at) return false;
        // A failed read leaves error bits on the stream that would make the following reads fail
        // as well.
        m_in.clear();
        m_in.seekg(static_cast<std::streamoff>(at));
        return static_cast<bool>(m_in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n)));
    }

private:
    std::ifstream& m_in;
    uint64_t m_size = 0;
};

class MemorySource : public Source {
public:
    // The bytes are referenced, not copied, and must outlive the source.
    explicit MemorySource(const Bytes& bytes) : m_bytes(bytes) {}
    uint64_t size() const override { return m_bytes.size(); }
    bool Read(uint64_t at, uint8_t* out, size_t n) override {
        if (at > m_bytes.size() || n > m_bytes.size() - at) return false;
        std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(at), n, out);
        return true;
    }

private:
    const Bytes& m_bytes;
};

// Walks the boxes of an MP4 file: the movie header gives the length, the first track header with a
// picture size gives the size. Only box headers and those two small boxes are read.
bool ReadBoxes(Source& in, uint64_t begin, uint64_t end, Header& h, bool& haveLength, int depth) {
    uint64_t start = begin;
    // Fewer than 8 bytes left over cannot hold a box header and are ignored.
    while (start + 8 <= end) {
        std::array<uint8_t, 16> head{};
        if (!in.Read(start, head.data(), 8)) return false;
        uint64_t size = Be(head.data(), 4);
        const std::string type(head.begin() + 4, head.begin() + 8);
        uint64_t headerSize = 8;
        // A 32-bit size of 1 means the real size follows as 64 bits; 0 means the box runs to the
        // end of the enclosing range.
        if (size == 1) {
            if (!in.Read(start + 8, head.data() + 8, 8)) return false;
            size = Be(head.data() + 8, 8);
            headerSize = 16;
        } else if (size == 0) {
            size = end - start;
        }
        // Each box must cover its own header and fit in its parent. That makes start grow by at
        // least 8 a round, so the loop ends, and start + size cannot overflow.
        if (size < headerSize || size > end - start) return false;
        // The depth limit bounds the recursion on nested input; deeper containers are stepped over
        // like unknown boxes.
        if ((type == "moov" || type == "trak") && depth < 4) {
            if (!ReadBoxes(in, start + headerSize, start + size, h, haveLength, depth + 1)) return false;
        } else if (type == "mvhd" || type == "tkhd") {
            // The furthest field used ends at byte 96, so 128 bytes are enough, and a box claiming
            // a huge size causes no huge allocation.
            std::vector<uint8_t> body(static_cast<size_t>(std::min<uint64_t>(size - headerSize, 128)));
            if (!in.Read(start + headerSize, body.data(), body.size())) return false;
            const bool v1 = !body.empty() && body[0] == 1;
            if (type == "mvhd" && body.size() >= (v1 ? 32u : 20u)) {
                // Version 1 stores 64-bit times, which moves the later fields. A scale of 1000 and
                // a duration of 12500 give 12.5 seconds.
                const uint64_t scale = Be(body.data() + (v1 ? 20 : 12), 4);
                const uint64_t duration = Be(body.data() + (v1 ? 24 : 16), v1 ? 8 : 4);
                if (scale > 0) {
                    h.length = static_cast<float>(static_cast<double>(duration) / static_cast<double>(scale));
                    haveLength = true;
                }
            } else if (type == "tkhd" && h.width == 0) {
                // Sizes are 16.16 fixed point: 0x05000000 >> 16 is 1280. A track without a picture
                // leaves the width at 0, so the next track header is tried.
                const size_t at = v1 ? 88 : 76;
                if (body.size() >= at + 8) {
                    h.width = static_cast<int>(Be(body.data() + at, 4) >> 16);
                    h.height = static_cast<int>(Be(body.data() + at + 4, 4) >> 16);
                }
            }
        }
        start += size;
    }
    return true;
}

std::optional<Header> Mp4Header(Source& in) {
    Header h;
    bool haveLength = false;
    // A malformed box anywhere discards the result, even when the length was already found.
    if (!ReadBoxes(in, 0, in.size(), h, haveLength, 0) || !haveLength) return std::nullopt;
    return h;
}

std::optional<Header> JsonHeader(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    auto length = j.find("length");
    if (length == j.end() || !length->is_number() || length->get<double>() < 0) return std::nullopt;
    Header h;
    h.length = length->get<float>();
    // Yields 0 unless the value is an integer from 1 to 65535; 1280.0 is a floating-point number
    // in JSON and so counts as 0.
    auto number = [&](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_number_integer() && it->get<int64_t>() > 0 &&
                       it->get<int64_t>() < 65536
                   ? it->get<int>()
                   : 0;
    };
    h.width = number("width");
    h.height = number("height");
    return h;
}

// Order of preference: with both files present for a path, the .mp4 is taken.
constexpr std::array<const char*, 2> kExtensions = {".mp4", ".json"};

}  // namespace

VideoClip::VideoClip(std::string name, float length, int width, int height, std::string file)
    : m_name(std::move(name)),
      m_length(length > 0 ? length : 0),
      m_width(width > 0 ? width : 0),
      m_height(height > 0 ? height : 0),
      m_file(std::move(file)) {}

// Opens the file anew on each call, so the answer follows the disk and may differ from one call to
// the next.
bool VideoClip::CanOpen() const {
    if (S().broken.count(m_name)) return false;
    if (m_file.empty()) return true;
    std::ifstream in(m_file, std::ios::binary);
    return static_cast<bool>(in);
}

std::shared_ptr<VideoClip> VideoClip::FromFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogWarning("VideoClip: cannot read \"" + file + "\"");
        return nullptr;
    }
    fs::path path(file);
    std::optional<Header> h;
    if (path.extension() == ".json") {
        h = JsonHeader(ReadJson(std::string(std::istreambuf_iterator<char>(in), {})));
    } else {
        FileSource source(in);
        h = Mp4Header(source);
    }
    if (!h) {
        Debug::LogWarning("VideoClip: no length in \"" + file + "\"");
        return nullptr;
    }
    // The path is kept in the clip so that CanOpen can check the file again later.
    return std::make_shared<VideoClip>(path.stem().string(), h->length, h->width, h->height, file);
}

std::shared_ptr<VideoClip> VideoClip::FromBytes(const std::string& name, const Bytes& bytes, bool json) {
    std::optional<Header> h;
    if (json) {
        h = JsonHeader(ReadJson(bytes));
    } else {
        MemorySource source(bytes);
        h = Mp4Header(source);
    }
    if (!h) {
        Debug::LogWarning("VideoClip: no length in \"" + name + "\"");
        return nullptr;
    }
    return std::make_shared<VideoClip>(name, h->length, h->width, h->height);
}

void VideoClip::AddFolder(std::string resourcesDir) {
    static const bool installed = [] {
        // The loader is registered only once but reads the folders at each load, so folders added
        // later are searched too.
        Resources::AddLoader<VideoClip>([](const std::string& path) -> std::shared_ptr<VideoClip> {
            for (const char* ext : kExtensions)
                if (std::string file = S().folders.Locate(path + ext); !file.empty()) return FromFile(file);
            return nullptr;
        });
        return true;
    }();
    (void)installed;
    S().folders.Add(std::move(resourcesDir));
}

void VideoClip::MarkBroken(const std::string& name) { S().broken.insert(name); }

}  // namespace engine
