#include "kestrow/Startup.h"

#include "engine/AudioClip.h"
#include "engine/Debug.h"
#include "engine/ImageFiles.h"
#include "engine/SkeletonJson.h"

namespace kestrow {

void StartClient(const StartOptions& options) {
    if (!options.server.empty()) engine::Debug::Log("server: " + options.server);
    if (!options.data.empty()) {
        engine::Debug::Log("data: " + options.data);
        const std::string resources = options.data + "/resources";
        engine::ImageFiles::AddFolder(resources);
        engine::SkeletonJson::AddFolder(resources);
        engine::AudioClip::AddFolder(resources);
    }
}

}  // namespace kestrow
