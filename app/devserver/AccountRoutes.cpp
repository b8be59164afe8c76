#include <httplib.h>
#include <openssl/evp.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Connection.h"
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

constexpr const char* kModes[] = {"none", "refuse", "stall", "reset", "truncate", "garbage", "empty"};

// Applies the fault to a reply about to be sent; false when the reply is already settled.
bool ApplyFault(AccountFault& fault, const httplib::Request& req, httplib::Response& res, std::string& body) {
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
    if (mode == "refuse") {
        ShutDownConnection(req);
        return false;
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

std::string Md5Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0f];
    }
    return hex;
}

// The client's checksum: MD5 hex of the MD5 hex of the parts and the salt.
bool ChecksumMatches(const httplib::Request& req, std::initializer_list<std::string> parts) {
    std::string joined;
    for (const auto& p : parts) joined += p;
    joined += req.get_param_value("salt");
    return !req.get_param_value("checksum").empty() &&
           req.get_param_value("checksum") == Md5Hex(Md5Hex(joined));
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The same rules the registration box applies: the server does not rely on the client.
bool ValidName(const std::string& name) {
    if (name.size() < 4 || name.size() > 25) return false;
    for (char c : name)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

bool ValidPassword(const std::string& pwd) {
    if (pwd.size() < 4 || pwd.size() > 25) return false;
    for (char c : pwd)
        if (static_cast<unsigned char>(c) < 33 || static_cast<unsigned char>(c) > 126) return false;
    return true;
}

// The accounts of accounts.json, and those registered while the server runs (never written back).
struct AccountBook {
    std::mutex mutex;
    Json accounts = Json::array();
    Json publisherIds = Json::object();
    Json publisherTokens = Json::object();
    Json socialTokens = Json::object();

    explicit AccountBook(const std::filesystem::path& file) {
        auto json = ReadJson(file);
        if (!json || !json->is_object()) return;
        auto take = [&](const char* key, Json& into, bool array) {
            auto it = json->find(key);
            if (it != json->end() && (array ? it->is_array() : it->is_object())) into = *it;
        };
        take("accounts", accounts, true);
        take("publisherIds", publisherIds, false);
        take("publisherTokens", publisherTokens, false);
        take("socialTokens", socialTokens, false);
    }
    // A copy of the account of that name (case-insensitive), or null.
    std::optional<Json> Find(const std::string& username) {
        std::lock_guard lock(mutex);
        for (const Json& a : accounts)
            if (a.is_object() && Lower(a.value("username", "")) == Lower(username)) return a;
        return std::nullopt;
    }
    // The account a token or id maps to in one of the maps.
    std::optional<Json> FindBy(const Json& map, const std::string& key) {
        std::string name;
        {
            std::lock_guard lock(mutex);
            auto it = map.find(key);
            if (key.empty() || it == map.end() || !it->is_string()) return std::nullopt;
            name = it->get<std::string>();
        }
        return Find(name);
    }
    // False when the name is taken.
    bool Add(Json account) {
        const std::string name = account.value("username", "");
        if (Find(name)) return false;
        std::lock_guard lock(mutex);
        accounts.push_back(std::move(account));
        return true;
    }
};

// A successful login reply for the account: the loginInstant.json template, a fresh session, and the
// server list with the account's characters on it.
std::optional<Json> LoginReply(const std::filesystem::path& root, const Json& account, SessionBook& sessions,
                               const httplib::Request& req) {
    auto reply = ReadJson(root / "loginInstant.json");
    auto servers = ReadJson(root / "servers.json");
    if (!reply || !reply->is_object() || !servers || !servers->is_array()) return std::nullopt;
    (*reply)["username"] = account.value("username", "");
    (*reply)["sessionId"] = sessions.Issue();
    for (const char* key : {"email", "emailInGame"})
        if (account.contains(key)) (*reply)[key] = account[key];
    if (account.contains("level")) (*reply)["level"] = account["level"];
    const Json characters = account.value("characters", Json::object());
    for (Json& server : *servers) {
        if (!server.is_object()) continue;
        auto it = characters.find(std::to_string(server.value("id", 0)));
        if (it == characters.end() || !it->is_object()) continue;
        for (const auto& [key, value] : it->items()) server[key] = value;
    }
    (*reply)["servers"] = *servers;
    ReplaceSelf(*reply, SelfOf(req));
    return reply;
}

void Send(AccountFault& fault, const httplib::Request& req, httplib::Response& res,
          const std::optional<Json>& reply) {
    if (!reply) {
        res.status = 500;
        return;
    }
    std::string body = reply->dump();
    if (ApplyFault(fault, req, res, body)) res.set_content(body, "application/json");
}

}  // namespace

void AddAccountRoutes(httplib::Server& server, const Config& config) {
    if (config.dataDir.empty()) return;
    const std::filesystem::path root = config.dataDir / "devserver/account";
    auto sessions = config.sessions ? config.sessions : std::make_shared<SessionBook>();
    auto fault = std::make_shared<AccountFault>();
    auto book = std::make_shared<AccountBook>(root / "accounts.json");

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
        const Json guest{{"username", "guest_" + std::to_string(std::hash<std::string>{}(udid) % 1000000)}};
        Send(*fault, req, res, LoginReply(root, guest, *sessions, req));
    });

    server.Get("/login", [root, book, sessions, fault](const httplib::Request& req, httplib::Response& res) {
        const std::string username = req.get_param_value("username");
        const std::string password = req.get_param_value("password");
        if (!ChecksumMatches(req, {username, password})) {
            Fail(res, 1, "Bad checksum");
            return;
        }
        auto account = book->Find(username);
        if (!account || account->value("password", "") != password) {
            Fail(res, 2, "Wrong account name or password");
            return;
        }
        Send(*fault, req, res, LoginReply(root, *account, *sessions, req));
    });

    server.Get("/register", [book, fault](const httplib::Request& req, httplib::Response& res) {
        const std::string username = req.get_param_value("username");
        const std::string password = req.get_param_value("password");
        std::optional<Json> reply;
        if (!ChecksumMatches(req, {username, password}))
            reply = Json{{"status", 1}, {"desc", "Bad checksum"}};
        else if (!ValidName(username) || !ValidPassword(password))
            reply = Json{{"status", 4}, {"desc", "Account name or password not allowed"}};
        else if (!book->Add(Json{{"username", Lower(username)},
                                 {"password", password},
                                 {"email", ""},
                                 {"emailInGame", ""},
                                 {"level", 1},
                                 {"characters", Json::object()}}))
            reply = Json{{"status", 3}, {"desc", "Account name already taken"}};
        else
            reply = Json{{"status", 0}, {"desc", ""}};
        Send(*fault, req, res, reply);
    });

    // Publisher logins: by a publisher token (the publisher's sign-in), and by a bare publisher id
    // (developer builds of the client only); both map to an account of the fixture.
    const struct {
        const char* path;
        const char* param;
        Json AccountBook::*map;
    } mapped[] = {{"/loginWimo", "accessToken", &AccountBook::publisherTokens},
                  {"/loginById", "id", &AccountBook::publisherIds},
                  {"/loginFB", "accessToken", &AccountBook::socialTokens}};
    for (const auto& m : mapped) {
        server.Get(m.path, [root, book, sessions, fault, param = std::string(m.param), map = m.map](
                               const httplib::Request& req, httplib::Response& res) {
            auto account = book->FindBy(book.get()->*map, req.get_param_value(param));
            if (!account) {
                Fail(res, 2, "Unknown account");
                return;
            }
            Send(*fault, req, res, LoginReply(root, *account, *sessions, req));
        });
    }

    // The store-review check: never under review here.
    server.Get("/sub", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("false", "text/plain");
    });
}

}  // namespace devserver
