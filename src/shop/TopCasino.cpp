/*
 * Turns the server's user list into ranking rows and formats their dates.
 */
#include "shop/TopCasino.h"

#include <chrono>
#include <cstdint>

#include "frame/utils/Utils.h"
#include "net/proto/Messages.h"

std::vector<TopCasino> TopCasino::FromList(const pbdson::PbListUser& list) {
    std::vector<TopCasino> rows;
    rows.reserve(list.aUser().size());
    int rank = 1;
    for (const auto& user : list.aUser()) {
        const auto& avatar = user.avatar();
        const std::vector<int64_t> none;
        // A user without info gets the empty list, so the size checks below yield 0 for both
        // numbers.
        const std::vector<int64_t>& info = user.info() ? user.info()->aLong() : none;
        rows.emplace_back(rank++, user.name(), avatar.size() > 0 ? avatar[0] : 0,
                          avatar.size() > 1 ? avatar[1] : 0, user.level(),
                          info.size() > 0 ? static_cast<int32_t>(info[0]) : 0,
                          info.size() > 1 ? static_cast<int32_t>(info[1]) : 0);
    }
    return rows;
}

// Widened to 64 bits before the multiplication, since 1700000000 * 1000 doesn't fit in 32. 86400
// gives "02-01-1970".
std::string TopCasino::FormatDateUtc(int secondsSince1970) {
    // The epoch plus the seconds, written as it stands: no conversion to the local zone.
    const Utils::LocalDateTime dt{std::chrono::milliseconds(int64_t{secondsSince1970} * 1000)};
    return Utils::FormatDate(dt, "dd-MM-yyyy");
}
