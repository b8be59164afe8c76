#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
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

// How the following account replies end; a stall ends when the mode changes or after 20 s.
struct AccountFault {
    std::mutex mutex;
    std::condition_variable changed;
    std::string mode = "none";
    uint64_t serial = 0;
};

constexpr const char* kModes[] = {"none", "stall", "reset", "truncate", "garbage", "empty"};

// Applies the fault to a reply about to be sent; false when the reply is already settled.
bool ApplyFault(AccountFault& fault, httplib::Response& res, std::string& body) {
    std::string mode;
    {
        std::unique_lock lock(fault.mutex);
        if (fault.mode == "stall") {
            const uint64_t serial = fault.serial;
            if (!fault.changed.wait_for(lock, std::chrono::seconds(20),
                                        [&] { return fault.serial != serial; })) {
                res.status = 503;
                return false;
            }
        }
        mode = fault.mode;
    }
    if (mode == "garbage")
        body = "<html>not json";
    else if (mode == "empty")
        body.clear();
    else if (mode == "truncate" && !body.empty())
        body.pop_back();
    else if (mode == "reset") {
        // Promise the whole reply, send half of it, then end the connection.
        auto shared = std::make_shared<std::string>(std::move(body));
        res.set_content_provider(shared->size(), "application/json",
                                 [shared](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset > 0) return false;
                                     sink.write(shared->data(), shared->size() / 2);
                                     return false;
                                 });
        return false;
    }
    return true;
}

void Fail(httplib::Response& res, int status, const std::string& desc) {
    res.set_content(Json{{"status", status}, {"desc", desc}}.dump(), "application/json");
}

}  // namespace

void AddAccountRoutes(httplib::Server& server, const Config& config) {
    if (config.dataDir.empty()) return;
    const std::filesystem::path root = config.dataDir / "devserver/account";
    auto sessions = std::make_shared<std::atomic<uint64_t>>(0);
    auto fault = std::make_shared<AccountFault>();

    server.Post(R"(/_account_fault/([a-z]+))", [fault](const httplib::Request& req, httplib::Response& res) {
        const std::string mode = req.matches[1];
        bool known = false;
        for (const char* m : kModes) known |= mode == m;
        if (!known) {
            res.status = 404;
            return;
        }
        {
            std::lock_guard lock(fault->mutex);
            fault->mode = mode;
            ++fault->serial;
        }
        fault->changed.notify_all();
        res.status = 204;
    });

    server.Get("/loginInstant", [root, sessions, fault](const httplib::Request& req, httplib::Response& res) {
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
        std::string body = reply->dump();
        if (ApplyFault(*fault, res, body)) res.set_content(body, "application/json");
    });

    // The store-review check: never under review here.
    server.Get("/sub", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("false", "text/plain");
    });
}

}  // namespace devserver
