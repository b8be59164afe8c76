#pragma once
// What the in-process end-to-end tests read of the stand-in server and of the client's log: the game
// actions the server recorded, the web-service requests the client logged, and the check that no
// logged line shows the session; and the login through the account service the event tests share.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/testing/LogCapture.h"
#include "events/HttpEventLoader.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace e2e {

// The game actions the stand-in server at port was asked so far, in order (GET /_player/requests).
inline std::vector<int> AskedActions(int port) {
    httplib::Client client("127.0.0.1", port);
    auto res = client.Get("/_player/requests");
    std::vector<int> ids;
    if (!res) return ids;
    size_t start = 0;
    const std::string& text = res->body;
    while (start < text.size()) {
        const size_t comma = text.find(',', start);
        ids.push_back(std::atoi(text.substr(start, comma - start).c_str()));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

// The ids the client logged after mark, in order, those kept.
inline std::vector<int> LoggedIds(const engine::testing::LogCapture& log, const std::string& mark,
                                  const std::function<bool(int)>& keep) {
    std::vector<int> ids;
    for (const auto& line : log.Lines()) {
        const size_t at = line.text.find(mark);
        if (at == std::string::npos) continue;
        const int id = std::atoi(line.text.c_str() + at + mark.size());
        if (keep(id)) ids.push_back(id);
    }
    return ids;
}

// The service ids of the web requests the client logged ("Request action = N"), in order, those kept.
inline std::vector<int> LoggedWebRequests(const engine::testing::LogCapture& log,
                                          const std::function<bool(int)>& keep) {
    return LoggedIds(log, "Request action = ", keep);
}

// The service ids of the web replies the client received ("Response action= N"), in order, those kept;
// each is handled in the frames after its line.
inline std::vector<int> LoggedWebReplies(const engine::testing::LogCapture& log,
                                         const std::function<bool(int)>& keep) {
    return LoggedIds(log, "Response action= ", keep);
}

// No line the client wrote shows the secret (URLs carrying the session are logged up to their query).
inline void ExpectNoLineHolds(const engine::testing::LogCapture& log, const std::string& secret) {
    if (secret.empty()) return;
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

// Logs in through the stand-in's account service as udid (player 42) and points the client at it: the
// event service's roots from the login reply, the session, the game server at gameUrl. The session, or
// empty when the login failed.
inline std::string LogInForEvents(int port, const std::string& gameUrl, const std::string& udid) {
    httplib::Client account("127.0.0.1", port);
    auto login = account.Get("/loginInstant?udid=" + udid + "&checksum=c");
    if (!login) return {};
    const auto reply = nlohmann::json::parse(login->body, nullptr, false);
    if (!reply.is_object()) return {};
    const std::string session = reply.value("sessionId", "");
    HttpEventLoader::URL_BASE = reply.value("apiEventRoot", "");
    HttpEventLoader::URL_EVENT_LIST = reply.value("apiEventListUrl", "");
    GameContext& context = GameContext::GetIntance();
    context.m_UserId = 42;
    context.m_Session = session;
    context.m_UrlBase = HttpEventLoader::URL_BASE;
    context.dataSender->m_NetworkController->m_UrlGameServer = gameUrl;
    return session;
}

}  // namespace e2e
