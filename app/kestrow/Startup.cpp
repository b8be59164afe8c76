#include "kestrow/Startup.h"

#include "engine/Debug.h"
#include "engine/ImageFiles.h"

namespace kestrow {

void StartClient(const StartOptions& options) {
    if (!options.server.empty()) engine::Debug::Log("server: " + options.server);
    if (!options.data.empty()) {
        engine::Debug::Log("data: " + options.data);
        engine::ImageFiles::AddFolder(options.data + "/resources");
    }
}

}  // namespace kestrow
