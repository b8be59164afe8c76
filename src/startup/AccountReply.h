#pragma once
// An account-service reply (login paths and registration) read into plain values, and the small rules
// the login scene applies to it. Absent keys read as "", 0 or false; numbers and flags may come as
// texts. Nothing here logs the reply: it carries the session.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Types.h"
#include "startup/ServerInfoReader.h"

// One notice-board entry; its tab index is its position in the reply's "notices".
struct DataNotifyNew {
    int indexTab = 0;
    int typeBadge = 0;
    std::string strBadgeTab;
    std::string title;
    std::string content;
    std::string image;
    std::string dataTextBanner;
};

struct AccountReply {
    static constexpr int STATUS_LOGIN_SUCCESS = 0;
    static constexpr int STATUS_LOGIN_MAINTENANCE = 5;
    static constexpr int UPDATE_NONE = 0;
    static constexpr int UPDATE_RECOMMEND = 1;
    static constexpr int UPDATE_FORCE = 2;

    int status = 0;
    std::string desc;
    std::string endAt;
    std::string link;
    std::string apiEventRoot;
    std::string apiEventListUrl;
    std::string username;
    std::string sessionId;
    std::string usernameLink;
    std::string email;
    std::string emailInGame;
    int level = 0;
    std::vector<DataNotifyNew> notices;
    std::string notice;
    // Title and URL, in reply order; none when "topUrls" is null.
    std::vector<std::pair<std::string, std::string>> topUrls;
    ServerInfoReader::ServerList servers;
    bool forceUpdate = false;
    int showUpdate = 0;
    std::string latestVersion;
    std::string latestVersionUrl;

    // Null for a body that is not a JSON object (an empty body included).
    static std::optional<AccountReply> Parse(std::string_view body);

    bool IsSuccess() const { return status == STATUS_LOGIN_SUCCESS; }
    // Maintenance with an end time opens the maintenance popup; every other failure the message box.
    bool IsMaintenanceWithEnd() const { return status == STATUS_LOGIN_MAINTENANCE && !endAt.empty(); }
    // UPDATE_FORCE for "forceUpdate" or "showUpdate" 2, UPDATE_RECOMMEND for "showUpdate" 1, else none.
    int UpdatePrompt() const;
    // The longer of "emailInGame" and "email"; "email" on equal lengths.
    const std::string& EmailToRemember() const;
    // True when no server has a level above 0: the server box then takes the first server.
    bool ShowNewServerFirst() const;
};

namespace AccountReplies {

// The login type of a login reply's event id: 7891 1, 7792 2, 7793 3, 7798 4, 7799 5, any other 100.
int LoginTypeOf(int eventId);
// The failed service id of a 7895 body (4 bytes, little-endian); null for a shorter body.
std::optional<int> FailedServiceId(const engine::Bytes* data);
// A store-review body counts as under review when it contains "true" anywhere.
bool IsUnderStoreReview(std::string_view body);
// The account-service login services whose failure returns to the login box.
bool IsLoginService(int serviceId);

}  // namespace AccountReplies
