#include <httplib.h>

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

namespace devserver {

namespace {

bool IsScriptBundle(int id) { return id == 115 || id == 124 || id == 500; }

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
    out->list = nlohmann::json::parse(ReadText(root / "list.json"), nullptr, false);
    if (!out->list.is_object() || !out->list.contains("assets")) {
        out->list = {{"assets", nlohmann::json::array()}};
        return out;
    }
    const std::string key = config.bundleKeyFile.empty() ? "" : ReadText(config.bundleKeyFile);
    for (const auto& entry : out->list["assets"]) {
        const int id = entry.value("id", 0);
        const std::string file = entry.value("file", std::string());
        const std::string served = file.substr(0, file.find('?'));
        // A ready archive (packed by scripts/make-content) is served as it is.
        if (std::error_code ec; std::filesystem::is_regular_file(root / served, ec)) {
            out->archives[served] = ReadText(root / served);
            continue;
        }
        bundletool::PackOptions options;
        options.bundleId = id;
        options.version = entry.value("v", 0);
        if (IsScriptBundle(id)) options.signingKeyPem = key;
        if (entry.value("namePrefix", std::string()) != "")
            options.namePrefix = entry["namePrefix"].get<std::string>();
        std::string error;
        auto bytes = bundletool::PackFolder(root / FolderOf(file), options, &error);
        if (!bytes) {
            std::cerr << "devserver: bundle " << file << ": " << error << "\n";
            continue;
        }
        out->archives[served] = std::string(bytes->begin(), bytes->end());
    }
    return out;
}

}  // namespace

void AddAssetBundleRoutes(httplib::Server& server, const Config& config) {
    if (config.dataDir.empty()) return;
    auto bundles = PackAll(config);
    server.Get("/pack5", [bundles](const httplib::Request& req, httplib::Response& res) {
        nlohmann::json list = bundles->list;
        list["urlPrefix"] = "http://" + req.get_header_value("Host") + "/bundles/";
        for (auto& entry : list["assets"]) entry.erase("namePrefix");
        res.set_content(list.dump(), "application/json");
    });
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
