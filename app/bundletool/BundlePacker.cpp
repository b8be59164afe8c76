#include "BundlePacker.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/Digest.h"

namespace bundletool {

namespace fs = std::filesystem;

namespace {

// MS-DOS date and time fields of 1980-01-01 00:00:00 (year - 1980, month, day; hours, minutes, seconds).
constexpr zip_uint16_t kFixedDosDate = (0 << 9) | (1 << 5) | 1;
constexpr zip_uint16_t kFixedDosTime = 0;

struct KindRule {
    const char* suffix;
    const char* kind;
};
// Longest suffixes first.
constexpr KindRule kRules[] = {{".prefab.json", "template"},
                               {".skel.json", "skeleton"},
                               {".sound.json", "sound"},
                               {".video.json", "video"},
                               {".mp4", "video"},
                               {".texture.png", "texture"},
                               {".png", "sprite"},
                               {".bytes", "bytes"},
                               {".bin", "bytes"},
                               {".wav", "sound"},
                               {".ogg", "sound"}};

std::optional<Bytes> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

std::string Sha256Hex(const Bytes& data) { return engine::Sha256Hex(data.data(), data.size()); }

Bytes Sign(const Bytes& data, const std::string& privateKeyPem) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(privateKeyPem.data(), static_cast<int>(privateKeyPem.size())), BIO_free);
    if (!bio) return {};
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) return {};
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Bytes signature(64);
    size_t length = signature.size();
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), signature.data(), &length, data.data(), data.size()) != 1)
        return {};
    signature.resize(length);
    return signature;
}

std::optional<std::vector<PackedAsset>> CollectFolder(const fs::path& folder, const PackOptions& options,
                                                      std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        if (error) *error = "no folder " + folder.string();
        return std::nullopt;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file(ec)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<PackedAsset> assets;
    for (const auto& file : files) {
        const std::string relative = fs::relative(file, folder, ec).generic_string();
        const std::string fileName = file.filename().string();
        std::string kind = "text";
        std::string name = fileName;
        bool matched = false;
        for (const auto& rule : kRules) {
            if (fileName.size() > std::string_view(rule.suffix).size() && fileName.ends_with(rule.suffix)) {
                kind = rule.kind;
                name = fileName.substr(0, fileName.size() - std::string_view(rule.suffix).size());
                matched = true;
                break;
            }
        }
        if (!matched && !fileName.ends_with(".meta")) {
            const size_t dot = fileName.find_last_of('.');
            if (dot != std::string::npos && dot > 0) name = fileName.substr(0, dot);
        }
        if (options.namePrefix) name = Lower(*options.namePrefix + relative);
        auto data = ReadFile(file);
        if (!data) {
            if (error) *error = "cannot read " + file.string();
            return std::nullopt;
        }
        assets.push_back({name, kind, relative, std::move(*data)});
    }
    return assets;
}

std::optional<Bytes> ZipEntries(const std::vector<std::pair<std::string, Bytes>>& entries,
                                std::string* error) {
    // libzip writes archives to a file; a temporary one keeps this free of its source juggling.
    std::random_device seed;
    const fs::path temp =
        fs::temp_directory_path() / ("bundle-" + std::to_string(seed()) + "-" +
                                     std::to_string(reinterpret_cast<uintptr_t>(&entries)) + ".zip");
    int code = 0;
    zip_t* zip = zip_open(temp.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        if (error) *error = "cannot create archive";
        return std::nullopt;
    }
    for (const auto& [name, data] : entries) {
        zip_source_t* source = zip_source_buffer(zip, data.data(), data.size(), 0);
        const zip_int64_t index =
            source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        // Every entry dated 1980-01-01 00:00, the earliest zip date, so the same files give the same
        // archive on every run.
        if (index < 0 || zip_file_set_dostime(zip, static_cast<zip_uint64_t>(index), kFixedDosTime,
                                              kFixedDosDate, 0) != 0) {
            if (source && index < 0) zip_source_free(source);
            zip_discard(zip);
            if (error) *error = "cannot add " + name;
            return std::nullopt;
        }
    }
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        if (error) *error = "cannot write archive";
        return std::nullopt;
    }
    auto bytes = ReadFile(temp);
    std::error_code ec;
    fs::remove(temp, ec);
    if (!bytes && error) *error = "cannot read archive back";
    return bytes;
}

std::optional<Bytes> Pack(const std::vector<PackedAsset>& assets, const PackOptions& options,
                          std::string* error) {
    nlohmann::json manifest;
    manifest["bundle"] = options.bundleId;
    manifest["version"] = options.version;
    manifest["assets"] = nlohmann::json::array();
    std::vector<std::pair<std::string, Bytes>> entries;
    for (const auto& asset : assets) {
        manifest["assets"].push_back({{"name", asset.name},
                                      {"kind", asset.kind},
                                      {"file", asset.file},
                                      {"sha256", Sha256Hex(asset.data)}});
        entries.emplace_back(asset.file, asset.data);
    }
    const std::string text = manifest.dump(1);
    Bytes manifestBytes(text.begin(), text.end());
    if (!options.signingKeyPem.empty()) {
        Bytes signature = Sign(manifestBytes, options.signingKeyPem);
        if (signature.empty()) {
            if (error) *error = "cannot sign with the given key";
            return std::nullopt;
        }
        entries.emplace_back("manifest.sig", std::move(signature));
    }
    entries.emplace_back("manifest.json", std::move(manifestBytes));
    return ZipEntries(entries, error);
}

std::optional<Bytes> PackFolder(const fs::path& folder, const PackOptions& options, std::string* error) {
    auto assets = CollectFolder(folder, options, error);
    if (!assets) return std::nullopt;
    return Pack(*assets, options, error);
}

}  // namespace bundletool
