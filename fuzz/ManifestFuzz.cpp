// Bundle manifests nested deep in every field: the input picks a field of a signed-looking manifest,
// a nesting depth (up to 200,000 levels), the brackets to nest with and what sits innermost; the
// manifest is zipped with its asset and opened as a bundle, then checked as a script bundle. Nothing
// may crash or exhaust the stack, whichever field holds the nesting.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "BundlePacker.h"
#include "DevBundleKey.h"
#include "content/BundleIntegrity.h"
#include "engine/Bundle.h"

namespace {

const bool kKeySet = fuzzsupport::UseDevBundleKey();

// The fields of a manifest, in the order the input's first byte picks them.
constexpr const char* kFields[] = {"bundle", "version", "assets", "name", "kind",
                                   "file",   "sha256",  "extra",  "top"};

std::string Nest(size_t depth, bool objects, const std::string& inner) {
    std::string out;
    out.reserve(depth * (objects ? 6 : 2) + inner.size());
    for (size_t i = 0; i < depth; ++i) out += objects ? "{\"a\":" : "[";
    out += inner.empty() ? "0" : inner;
    for (size_t i = 0; i < depth; ++i) out += objects ? "}" : "]";
    return out;
}

std::string Manifest(const std::string& field, const std::string& nested) {
    auto value = [&](const char* name, const std::string& plain) { return field == name ? nested : plain; };
    std::string asset = "{\"name\":" + value("name", "\"a\"") + ",\"kind\":" + value("kind", "\"text\"") +
                        ",\"file\":" + value("file", "\"a.txt\"") +
                        ",\"sha256\":" + value("sha256", "\"00\"") + ",\"extra\":" + value("extra", "1") +
                        "}";
    return "{\"bundle\":" + value("bundle", "115") + ",\"version\":" + value("version", "1") +
           ",\"assets\":" + (field == "assets" ? nested : "[" + asset + "]") +
           ",\"top\":" + value("top", "0") + "}";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)kKeySet;
    if (size < 4) return 0;
    const std::string field = kFields[data[0] % std::size(kFields)];
    const size_t depth = (static_cast<size_t>(data[1]) << 8 | data[2]) * 4 % 200001;
    const bool objects = data[3] & 1;
    const std::string inner(reinterpret_cast<const char*>(data + 4), size - 4);
    const std::string text = Manifest(field, Nest(depth, objects, inner));
    const bundletool::Bytes manifest(text.begin(), text.end());
    auto zip =
        bundletool::ZipEntries({{"manifest.json", manifest}, {"a.txt", bundletool::Bytes{'a'}}}, nullptr);
    if (!zip) return 0;
    auto bundle = engine::Bundle::LoadFromMemory(engine::Bytes(zip->begin(), zip->end()));
    if (!bundle) return 0;
    for (const std::string& name : bundle->AssetNames()) bundle->LoadAny(name);
    BundleIntegrity::Verify(*bundle, 115, 1);
    bundle->Unload(true);
    return 0;
}
