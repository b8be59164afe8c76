#include "kestrow/Startup.h"

#include "engine/Debug.h"

namespace kestrow {

void StartClient(const StartOptions& options) {
    if (!options.server.empty()) engine::Debug::Log("server: " + options.server);
    if (!options.data.empty()) engine::Debug::Log("data: " + options.data);
}

}  // namespace kestrow
