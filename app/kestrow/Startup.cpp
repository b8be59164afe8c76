#include "kestrow/Startup.h"

#include "engine/AudioClip.h"
#include "engine/Debug.h"
#include "engine/ImageFiles.h"
#include "engine/SkeletonJson.h"
#include "frame/FeedbackTemplates.h"
#include "frame/FrameTemplates.h"
#include "frame/GroupI2Langs.h"
#include "frame/KvConsole.h"
#include "frame/LanguageSources.h"
#include "frame/UICurveRender.h"
#include "guild/PopupCreateGuild.h"

namespace kestrow {

void StartClient(const StartOptions& options) {
    FrameTemplates::RegisterAll();
    FeedbackTemplates::RegisterAll();
    PopupCreateGuild::RegisterTemplate();
    GroupI2Langs::RegisterTemplate();
    UICurveRender::RegisterTemplate();
    KvConsole::RegisterTemplate();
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
