/*
 * Opens a zip archive, checks its entry names and manifest before any asset is handed out, and
 * decodes assets on request. LoadFromFile and LoadFromMemory both end in Open, which fills the
 * asset list; LoadRaw looks an asset up there, reads its file through ReadEntry and builds the
 * object through Decode. Decoded objects are cached by asset name, so repeated loads share one.
 * Loading needs the archive open: after Unload, loads give null even for objects still in the
 * cache. A process-wide counter follows the open archives.
 */
#include "engine/Bundle.h"

#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/AudioClip.h"
#include "engine/Debug.h"
#include "engine/Digest.h"
#include "engine/Image.h"
#include "engine/JsonReader.h"
#include "engine/Png.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/TextAsset.h"
#include "engine/Texture2D.h"
#include "engine/VideoClip.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Count behind OpenCount: Open adds one once a bundle owns its archive, Unload takes it off when
// that archive closes.
std::atomic<int>& OpenBundles() {
    static std::atomic<int> count{0};
    return count;
}

struct KindName {
    const char* name;
    AssetKind kind;
};
constexpr KindName kKinds[] = {{"text", AssetKind::Text},         {"bytes", AssetKind::Bytes},
                               {"sprite", AssetKind::Sprite},     {"texture", AssetKind::Texture},
                               {"sound", AssetKind::Sound},       {"skeleton", AssetKind::Skeleton},
                               {"template", AssetKind::Template}, {"video", AssetKind::Video}};

std::optional<AssetKind> KindOf(const std::string& name) {
    for (const auto& k : kKinds)
        if (name == k.name) return k.kind;
    return std::nullopt;
}

// The C++ type Decode produces for a kind. LoadRaw compares it with the requested type before Load
// casts from void, so this switch and the one in Decode must agree. Text and bytes share
// TextAsset, so Load of a TextAsset accepts either kind.
std::type_index TypeOf(AssetKind kind) {
    switch (kind) {
        case AssetKind::Text:
        case AssetKind::Bytes:
            return typeid(TextAsset);
        case AssetKind::Sprite:
            return typeid(Sprite);
        case AssetKind::Texture:
            return typeid(Texture2D);
        case AssetKind::Sound:
            return typeid(AudioClip);
        case AssetKind::Skeleton:
            return typeid(SkeletonData);
        case AssetKind::Template:
            return typeid(Template);
        case AssetKind::Video:
            return typeid(VideoClip);
    }
    // Reached only by a value outside the enum; no asset type matches void.
    return typeid(void);
}

// Takes exactly two numbers or the whole fallback, never a mix: [200, 50] is read, while [200] or
// [200, "x"] gives the fallback.
Vec2 ReadVec2(const Json& j, Vec2 fallback) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>()};
}

// One node of a bundle template. Depth is capped so a hostile tree cannot exhaust the stack.
void BuildNode(TreeBuilder& b, const Json& node, int depth) {
    // The root is depth 0, so nodes down to depth 64 are built and anything deeper is left out
    // without an error.
    if (!node.is_object() || depth > 64) return;
    if (auto it = node.find("active"); it != node.end() && it->is_boolean()) b.Active(it->get<bool>());
    if (auto it = node.find("position"); it != node.end() && it->is_array() && it->size() == 3) {
        const Json& p = *it;
        if (p[0].is_number() && p[1].is_number() && p[2].is_number())
            b.Position({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
    }
    if (auto it = node.find("rect"); it != node.end() && it->is_object()) {
        const Json& r = *it;
        // Each missing or malformed member falls back by itself. A rect of {"size": [200, 50]}
        // keeps centred anchors and pivot at position 0, 0 and changes only the size from its 100
        // by 100 default.
        b.Rect(ReadVec2(r.value("anchorMin", Json()), {0.5f, 0.5f}),
               ReadVec2(r.value("anchorMax", Json()), {0.5f, 0.5f}),
               ReadVec2(r.value("pivot", Json()), {0.5f, 0.5f}),
               ReadVec2(r.value("position", Json()), {0, 0}), ReadVec2(r.value("size", Json()), {100, 100}));
    }
    // Presence alone counts: the value of "image" is not looked at.
    if (node.contains("image")) b.Add<Image>();
    if (auto it = node.find("text"); it != node.end() && it->is_string()) {
        std::string text = it->get<std::string>();
        b.Add<Text>([text](Text& t) { t.SetText(text); });
    }
    if (auto it = node.find("children"); it != node.end() && it->is_array()) {
        for (const Json& child : *it) {
            if (!child.is_object()) continue;
            std::string name = child.value("name", std::string("GameObject"));
            // The child is captured by reference into the parsed tree, so that tree must outlive
            // the building; the builder made in Decode holds it by shared pointer.
            b.Child(name, [&child, depth](TreeBuilder& c) { BuildNode(c, child, depth + 1); });
        }
    }
}

}  // namespace

// Owns the zip handle and, for a bundle in memory, the bytes it reads from. The destructor body
// closes the handle before the memory member is freed, which is the order libzip needs.
struct Bundle::Archive {
    Bytes memory;
    zip_t* zip = nullptr;
    ~Archive() {
        // Discard closes without writing anything back.
        if (zip) zip_discard(zip);
    }
};

// Purely a test on the text; no path is resolved. ".." is refused anywhere, so "a..b" fails as
// well as "../a". "c:x" fails as a drive letter, while "ab:c" passes.
bool Bundle::IsSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    if (name.find("..") != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    // The cast matters: isalpha is undefined for negative char values, which non-ASCII bytes can
    // be.
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') return false;
    return true;
}

int Bundle::OpenCount() { return OpenBundles().load(); }

std::shared_ptr<Bundle> Bundle::LoadFromFile(const std::string& path, std::string* error) {
    auto archive = std::make_unique<Archive>();
    int code = 0;
    archive->zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive->zip) {
        if (error) *error = "cannot open archive " + path;
        return nullptr;
    }
    return Open(std::move(archive), path, error);
}

std::shared_ptr<Bundle> Bundle::LoadFromMemory(Bytes bytes, std::string* error) {
    auto archive = std::make_unique<Archive>();
    // The bytes move into the archive before the source is made, because the source points into
    // this buffer and does not copy it. The archive stays on the heap, so handing its pointer on
    // leaves the buffer in place.
    archive->memory = std::move(bytes);
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* source = zip_source_buffer_create(archive->memory.data(), archive->memory.size(), 0, &zerr);
    if (source) {
        archive->zip = zip_open_from_source(source, ZIP_RDONLY, &zerr);
        // A successful open takes the source over; after a failed one it still belongs to the
        // caller and must be freed here.
        if (!archive->zip) zip_source_free(source);
    }
    zip_error_fini(&zerr);
    if (!archive->zip) {
        if (error) *error = "cannot open archive in memory";
        return nullptr;
    }
    return Open(std::move(archive), "", error);
}

// Validates in two passes: first every entry of the archive by name and declared size, then the
// manifest. Any failure refuses the whole bundle and returns null, and whatever was opened is
// closed by its owner on the way out.
std::shared_ptr<Bundle> Bundle::Open(std::unique_ptr<Archive> archive, std::string path, std::string* error) {
    auto fail = [&](std::string why) -> std::shared_ptr<Bundle> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    const zip_int64_t count = zip_get_num_entries(archive->zip, 0);
    uint64_t total = 0;
    int manifests = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        // A null name becomes an empty view below and is refused like any other bad name.
        const char* name = zip_get_name(archive->zip, index, ZIP_FL_ENC_RAW);
        // A directory entry ends with "/"; its name without it must still be a plain key.
        std::string_view entry = name ? std::string_view(name) : std::string_view();
        if (entry.ends_with('/')) entry.remove_suffix(1);
        if (!IsSafeEntryName(entry)) return fail("unsafe entry name in archive");
        // Two manifests would let a check read one and the loader the other.
        if (entry == "manifest.json" && ++manifests > 1) return fail("more than one manifest.json");
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive->zip, index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
            // Each size is clamped to one above the cap before it is added, so a huge declared
            // size cannot wrap the sum. Entries of 200 MiB and 100 MiB reach 300 MiB and are
            // refused, as is a single entry of 257 MiB.
            total += std::min<uint64_t>(st.size, kMaxTotalBytes + 1);
            if (total > kMaxTotalBytes)
                return fail("entries declare more than " + std::to_string(kMaxTotalBytes) + " bytes in all");
        }
    }
    std::shared_ptr<Bundle> bundle(new Bundle());
    bundle->m_archive = std::move(archive);
    bundle->m_path = std::move(path);
    // Counted only after the bundle owns the archive. From here a failure destroys the bundle,
    // whose destructor takes the count off again; earlier failures were never counted.
    OpenBundles().fetch_add(1);
    auto manifest = bundle->ReadEntry("manifest.json");
    if (!manifest || manifest->size() > kMaxManifestBytes) return fail("no readable manifest.json");
    std::string why;
    Json json = ReadJson(*manifest, &why);
    if (json.is_discarded()) return fail("manifest.json: " + why);
    if (!json.is_object() || !json.contains("assets") || !json["assets"].is_array())
        return fail("manifest.json has no asset list");
    for (const Json& item : json["assets"]) {
        if (!item.is_object()) return fail("manifest entry is no object");
        // A missing member reads as JSON null, so the string test below covers both absent and
        // wrongly typed members.
        const Json name = item.value("name", Json());
        const Json file = item.value("file", Json());
        const Json kind = item.value("kind", Json());
        if (!name.is_string() || !file.is_string() || !kind.is_string())
            return fail("manifest entry lacks name, file or kind");
        auto assetKind = KindOf(kind.get<std::string>());
        if (!assetKind) return fail("unknown asset kind " + kind.get<std::string>());
        AssetEntry entry{name.get<std::string>(), *assetKind, file.get<std::string>(), {}};
        if (!IsSafeEntryName(entry.name) || !IsSafeEntryName(entry.file))
            return fail("unsafe asset name " + entry.name);
        // What remains after removing the three known members is kept as text; CheckContents later
        // looks for "sha256" in it. An entry with nothing else keeps an empty string.
        Json extra = item;
        for (const char* key : {"name", "file", "kind"}) extra.erase(key);
        if (!extra.empty()) entry.extra = extra.dump();
        // The first entry of a name wins; later ones are dropped without an error, though they had
        // to pass the checks above.
        if (!bundle->Find(entry.name)) bundle->m_assets.push_back(std::move(entry));
    }
    return bundle;
}

Bundle::~Bundle() { Unload(true); }

void Bundle::Unload(bool withObjects) {
    // The count drops only while an archive is held, so a second Unload, or the destructor after
    // one, does not subtract twice.
    if (m_archive) {
        m_archive.reset();
        OpenBundles().fetch_sub(1);
    }
    if (withObjects) m_loaded.clear();
}

std::optional<Bytes> Bundle::ReadEntry(std::string_view entry) const {
    if (!m_archive || !IsSafeEntryName(entry)) return std::nullopt;
    const std::string name(entry);
    zip_stat_t st;
    zip_stat_init(&st);
    // The declared size is required, because the cap and the final length check both rest on it.
    if (zip_stat(m_archive->zip, name.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    if (st.size > kMaxFileBytes) {
        Debug::LogWarning("Bundle: entry " + name + " declares " + std::to_string(st.size) +
                          " bytes, refused");
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen(m_archive->zip, name.c_str(), 0);
    if (!file) return std::nullopt;
    // Grown as bytes arrive, so a size that lies costs nothing; one more byte than declared means the
    // header lied: refuse rather than trust either figure.
    Bytes data;
    uint8_t chunk[64 * 1024];
    bool ok = true;
    for (;;) {
        const zip_int64_t got = zip_fread(file, chunk, sizeof chunk);
        if (got < 0) {
            ok = false;
            break;
        }
        if (got == 0) break;
        // Tested before the chunk is appended, so the buffer never grows past the declared size.
        // With 100 bytes declared, a first chunk of 150 is refused and nothing is stored.
        if (data.size() + static_cast<size_t>(got) > st.size) {
            ok = false;
            break;
        }
        data.insert(data.end(), chunk, chunk + got);
    }
    zip_fclose(file);
    // Fewer bytes than declared are refused too, so a caller gets the full entry or nothing.
    if (!ok || data.size() != st.size) return std::nullopt;
    return data;
}

bool Bundle::CheckContents(std::string* why) const {
    for (const auto& entry : m_assets) {
        auto bytes = ReadEntry(entry.file);
        if (!bytes) {
            if (why) *why = "entry " + entry.file + " does not read";
            return false;
        }
        if (entry.extra.empty()) continue;
        // Parsed without exceptions. An entry whose extra members hold no digest passes once its
        // file has been read.
        const Json extra = Json::parse(entry.extra, nullptr, false);
        const auto digest = extra.is_object() ? extra.find("sha256") : extra.end();
        if (digest != extra.end() && digest->is_string() && *digest != Sha256Hex(*bytes)) {
            if (why) *why = "entry " + entry.file + " does not match its digest";
            return false;
        }
    }
    return true;
}

const AssetEntry* Bundle::Find(std::string_view name) const {
    for (const auto& entry : m_assets)
        if (entry.name == name) return &entry;
    return nullptr;
}

bool Bundle::Contains(std::string_view name) const { return Find(name) != nullptr; }

std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> names;
    names.reserve(m_assets.size());
    for (const auto& entry : m_assets) names.push_back(entry.name);
    return names;
}

// Builds the object for an entry straight from the archive, without touching the cache. Null means
// the file could not be read or its content did not decode.
std::shared_ptr<void> Bundle::Decode(const AssetEntry& entry) {
    auto bytes = ReadEntry(entry.file);
    if (!bytes) return nullptr;
    switch (entry.kind) {
        case AssetKind::Text:
        case AssetKind::Bytes:
            return std::make_shared<TextAsset>(entry.name, std::move(*bytes));
        case AssetKind::Sprite: {
            auto texture = Png::Decode(*bytes);
            if (!texture) return nullptr;
            // The sprite covers the whole texture, with its pivot in the middle.
            const Rect rect(0, 0, static_cast<float>(texture->width()),
                            static_cast<float>(texture->height()));
            auto sprite = Sprite::Create(texture, rect, {0.5f, 0.5f}, 100, 0, SpriteMeshType::FullRect);
            if (sprite) sprite->SetName(entry.name);
            return sprite;
        }
        case AssetKind::Texture: {
            auto texture = Png::Decode(*bytes);
            if (texture) texture->SetName(entry.name);
            return texture;
        }
        case AssetKind::Sound: {
            // An encoded WAV or Ogg Vorbis entry, else a length file.
            if (AudioClip::EncodedLength(*bytes) >= 0)
                return AudioClip::FromBytes(entry.name, std::move(*bytes));
            // Content without a numeric "length" still gives a clip, with length 0, rather than
            // null.
            Json json = ReadJson(*bytes);
            const float length = json.is_object() && json.contains("length") && json["length"].is_number()
                                     ? json["length"].get<float>()
                                     : 0.f;
            return std::make_shared<AudioClip>(entry.name, length);
        }
        case AssetKind::Skeleton:
            return SkeletonJson::Read(
                std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), entry.name);
        case AssetKind::Template: {
            auto tree = std::make_shared<Json>(ReadJson(*bytes));
            if (!tree->is_object()) return nullptr;
            // The builder shares ownership of the parsed tree, keeping it alive after this call
            // returns. The root takes its name from the manifest entry; only children read "name"
            // from the tree.
            return std::make_shared<Template>(entry.name, [tree](TreeBuilder& b) { BuildNode(b, *tree, 0); });
        }
        case AssetKind::Video: {
            const std::string_view file(entry.file);
            // The length test comes first, since the subtraction would wrap for names shorter than
            // five characters.
            const bool json = file.size() >= 5 && file.substr(file.size() - 5) == ".json";
            return VideoClip::FromBytes(entry.name, *bytes, json);
        }
    }
    return nullptr;
}

std::shared_ptr<void> Bundle::LoadAny(std::string_view name) {
    const AssetEntry* entry = Find(name);
    if (!entry) return nullptr;
    // Asks for the entry's own type, so the type test in LoadRaw always passes here.
    return LoadRaw(name, TypeOf(entry->kind));
}

std::shared_ptr<void> Bundle::LoadRaw(std::string_view name, std::type_index type) {
    if (!m_archive) return nullptr;
    const AssetEntry* entry = Find(name);
    // A wrong type gives null before the cache is consulted, so a cached sprite is not handed out
    // as a texture.
    if (!entry || TypeOf(entry->kind) != type) return nullptr;
    if (auto it = m_loaded.find(name); it != m_loaded.end()) return it->second;
    auto object = Decode(*entry);
    // Only successes are cached; a failed decode is tried again at the next load.
    if (object) m_loaded.emplace(entry->name, object);
    return object;
}

}  // namespace engine
