#include <httplib.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Routes.h"

namespace devserver {

namespace {

using Json = nlohmann::json;

std::optional<Json> ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

// "{self}" in a text becomes this server's own address, as the client reached it.
void ReplaceSelf(Json& node, const std::string& self) {
    if (node.is_string()) {
        std::string s = node.get<std::string>();
        for (size_t at = s.find("{self}"); at != std::string::npos; at = s.find("{self}", at + self.size()))
            s.replace(at, 6, self);
        node = s;
    } else if (node.is_array() || node.is_object()) {
        for (auto& child : node) ReplaceSelf(child, self);
    }
}

std::string SelfOf(const httplib::Request& req) { return "http://" + req.get_header_value("Host"); }

void Fail(httplib::Response& res, int status, const std::string& desc) {
    res.set_content(Json{{"status", status}, {"desc", desc}}.dump(), "application/json");
}

}  // namespace

void AddAccountRoutes(httplib::Server& server, const Config& config) {
    if (config.dataDir.empty()) return;
    const std::filesystem::path root = config.dataDir / "devserver/account";
    auto sessions = std::make_shared<std::atomic<uint64_t>>(0);

    server.Get("/loginInstant", [root, sessions](const httplib::Request& req, httplib::Response& res) {
        const std::string udid = req.get_param_value("udid");
        if (udid.empty() || req.get_param_value("checksum").empty()) {
            Fail(res, 1, "Missing device id");
            return;
        }
        auto reply = ReadJson(root / "loginInstant.json");
        auto servers = ReadJson(root / "servers.json");
        if (!reply || !reply->is_object() || !servers) {
            res.status = 500;
            return;
        }
        (*reply)["username"] = "guest_" + std::to_string(std::hash<std::string>{}(udid) % 1000000);
        (*reply)["sessionId"] = "standin-" + std::to_string(++*sessions);
        (*reply)["servers"] = *servers;
        ReplaceSelf(*reply, SelfOf(req));
        res.set_content(reply->dump(), "application/json");
    });

    // The store-review check: never under review here.
    server.Get("/sub", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("false", "text/plain");
    });
}

}  // namespace devserver
