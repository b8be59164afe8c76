/*
 * Packs the asset bundles into memory once, when the routes are added, and serves them over HTTP.
 * PackAll walks the bundle list, takes a ready archive as it is or packs the entry's folder, and
 * signs script bundles with the key from ReadBundleKey. Both handlers share one Bundles object and
 * only read it, so requests never touch the disk and a changed bundle shows after the routes are
 * set up again.
 */
#include <fcntl.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BundlePacker.h"
#include "Routes.h"
#include "StateTables.h"

namespace devserver {

namespace {

// The ids that get the signing key when they are packed here; other bundles are packed without
// one.
bool IsScriptBundle(int id) { return id == 115 || id == 124 || id == 500; }

// A file that cannot be opened gives an empty string, the same as an empty file; PackAll relies on
// this to treat a missing list as an unusable one.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The folder of a list entry: its file up to the first "." or "?" ("db_en.bundle?t=1" -> "db_en").
std::string FolderOf(const std::string& file) { return file.substr(0, file.find_first_of(".?")); }

struct Bundles {
    nlohmann::json list;
    std::map<std::string, std::string> archives;  // served path segment -> bytes
};

std::shared_ptr<Bundles> PackAll(const Config& config) {
    auto out = std::make_shared<Bundles>();
    const std::filesystem::path root = config.dataDir / "devserver" / "bundles";
    // Parsed without exceptions: a missing or broken list, or one without "assets", becomes an
    // empty list, so the routes still answer.
    out->list = nlohmann::json::parse(ReadText(root / "list.json"), nullptr, false);
    if (!out->list.is_object() || !out->list.contains("assets")) {
        out->list = {{"assets", nlohmann::json::array()}};
        return out;
    }
    // A refused key does not stop the start: the reason is logged and the key stays empty.
    std::string key;
    if (std::string why; !config.bundleKeyFile.empty()) {
        auto read = ReadBundleKey(config.bundleKeyFile, why);
        if (!read)
            std::cerr << "devserver: --bundle-key refused (" << why << "); script bundles go unsigned\n";
        key = read.value_or("");
    }
    const std::filesystem::path listFile = root / "list.json";
    const nlohmann::json& assets = out->list["assets"];
    // Unlike a missing list, an "assets" of another type ends the packing with an error that names
    // the file.
    if (!assets.is_array())
        throw FixtureError(listFile.string() + ": assets is " + assets.type_name() + ", not a list");
    for (size_t i = 0; i < assets.size(); ++i) {
        const nlohmann::json& entry = assets[i];
        const std::string where = "assets/" + std::to_string(i);
        const int id = StateTables::Field(entry, "id", 0, listFile, where);
        const std::string file = StateTables::Field(entry, "file", std::string(), listFile, where);
        const int version = StateTables::Field(entry, "v", 0, listFile, where);
        const std::string namePrefix =
            StateTables::Field(entry, "namePrefix", std::string(), listFile, where);
        // The request path carries no query, so the archive is kept under the name before the "?":
        // "db_en.bundle?t=1" is served as "db_en.bundle", while its folder is "db_en".
        const std::string served = file.substr(0, file.find('?'));
        // A ready archive (packed by scripts/make-content) is served as it is.
        if (std::error_code ec; std::filesystem::is_regular_file(root / served, ec)) {
            out->archives[served] = ReadText(root / served);
            continue;
        }
        bundletool::PackOptions options;
        options.bundleId = id;
        options.version = version;
        if (IsScriptBundle(id)) options.signingKeyPem = key;
        if (!namePrefix.empty()) options.namePrefix = namePrefix;
        std::string error;
        auto bytes = bundletool::PackFolder(root / FolderOf(file), options, &error);
        // One bundle that fails to pack does not stop the others; its entry stays in the list and
        // its download answers 404.
        if (!bytes) {
            std::cerr << "devserver: bundle " << file << ": " << error << "\n";
            continue;
        }
        out->archives[served] = std::string(bytes->begin(), bytes->end());
    }
    return out;
}

}  // namespace

// Reads the whole key file, or gives nullopt with the reason in `why`. `why` also marks failure
// inside the function, so the caller must pass it in empty. The text is returned as read, line
// ends included.
std::optional<std::string> ReadBundleKey(const std::filesystem::path& file, std::string& why) {
    // Opened without blocking, so a pipe with no writer cannot hold the start; checked on the open file.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = "cannot read " + file.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        why = "cannot read " + file.string() + ": " + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        why = file.string() + " is no regular file";
    } else {
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            // A read broken off by a signal has taken nothing, so it is tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = "cannot read " + file.string() + ": " + std::strerror(errno);
                break;
            }
            if (n == 0) break;
            // Held to the cap as it is read: a file that grows meanwhile is refused all the same.
            if (text.size() + static_cast<size_t>(n) > kMaxBundleKeyBytes) {
                why = file.string() + " is larger than " + std::to_string(kMaxBundleKeyBytes) + " bytes";
                break;
            }
            text.append(chunk, static_cast<size_t>(n));
        }
        // Looked at only when reading went well, so that this message does not replace an earlier
        // reason.
        if (why.empty() && text.find_first_not_of(" \t\r\n") == std::string::npos)
            why = file.string() + " holds no key";
    }
    ::close(fd);
    if (!why.empty()) return std::nullopt;
    return text;
}

// Without a data folder no route is added. Packing runs here, before the first request can be
// answered.
void AddAssetBundleRoutes(httplib::Server& server, const Config& config) {
    if (config.dataDir.empty()) return;
    auto bundles = PackAll(config);
    // Each request changes its own copy of the list: the prefix repeats the Host the client used,
    // so the downloads go to the address it already reached. "namePrefix" matters only for packing
    // and is taken out.
    server.Get("/pack5", [bundles](const httplib::Request& req, httplib::Response& res) {
        nlohmann::json list = bundles->list;
        list["urlPrefix"] = "http://" + req.get_header_value("Host") + "/bundles/";
        for (auto& entry : list["assets"]) entry.erase("namePrefix");
        res.set_content(list.dump(), "application/json");
    });
    // The name is looked up among the packed archives and never used as a file path.
    server.Get(R"(/bundles/([^/]+))", [bundles](const httplib::Request& req, httplib::Response& res) {
        auto it = bundles->archives.find(req.matches[1]);
        if (it == bundles->archives.end()) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        res.set_content(it->second, "application/zip");
    });
}

}  // namespace devserver
