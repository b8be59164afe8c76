#include "kestrow/Startup.h"

#include "engine/AudioClip.h"
#include "engine/Debug.h"
#include "engine/ImageFiles.h"
#include "engine/SkeletonJson.h"
#include "frame/GroupI2Langs.h"
#include "frame/LanguageSources.h"

namespace kestrow {

void StartClient(const StartOptions& options) {
    GroupI2Langs::RegisterTemplate();
    if (!options.server.empty()) engine::Debug::Log("server: " + options.server);
    if (!options.data.empty()) {
        engine::Debug::Log("data: " + options.data);
        const std::string resources = options.data + "/resources";
        engine::ImageFiles::AddFolder(resources);
        engine::SkeletonJson::AddFolder(resources);
        engine::AudioClip::AddFolder(resources);
        LanguageSources::SetFolder(options.data + "/texts");
    }
}

}  // namespace kestrow
