/*
 * The single gate the pack panels' replies pass before their bytes are parsed.
 */
#include "eventtemplates/packs/KvPackReplies.h"

#include "net/NetworkController.h"

namespace KvPackReplies {

std::optional<std::string> DetailText(int serviceId, int detailId, const engine::Bytes* data) {
    if (serviceId != detailId || !data) return std::nullopt;
    const NetworkController* net = NetworkController::GetInstance();
    if (!net || net->CurrentReplyLink() != NetworkController::ReplyLink::WebService) return std::nullopt;
    // Copied by length, so an empty reply gives an empty string, not nullopt.
    return std::string(data->begin(), data->end());
}

}  // namespace KvPackReplies
