// Client-text files of a language (the data folder's texts and language bundles).
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "frame/texts/LanguageSources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = (engine::Debug::SetStderr(false), true);
    (void)started;
    std::vector<std::shared_ptr<LanguageSource>> sources;
    LanguageSources::Parse(fuzzsupport::Text(data, size), "English", sources);
    return 0;
}
