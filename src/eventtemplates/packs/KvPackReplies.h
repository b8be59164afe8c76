#pragma once
// What the three pack panels share in reading their replies.
#include <optional>
#include <string>

#include "engine/Types.h"

namespace KvPackReplies {

// The text of a detail reply: the reply has that id, carries data and came from the event web service
// (a game action of the same number is not a detail); nullopt otherwise.
std::optional<std::string> DetailText(int serviceId, int detailId, const engine::Bytes* data);

}  // namespace KvPackReplies
