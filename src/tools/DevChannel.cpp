#include "tools/DevChannel.h"

// Filled by the battle-log work: the address check, the sending and the reply hand-over.
namespace DevChannel {

std::string Address(Server) { return {}; }
bool IsAllowedAddress(const std::string&) { return false; }
bool Send(Server, int, const pbdson::Message*) { return false; }

}  // namespace DevChannel
