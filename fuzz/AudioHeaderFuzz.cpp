// Lengths of sound files: the WAV chunk walk and the JSON stand-in form, read from a file as the data
// folder's loader reads them. A length that is given is never negative.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = [] {
        engine::Debug::SetStderr(false);
        std::string path = "/tmp/kestrow-fuzz-audio-" + std::to_string(::getpid());
        std::filesystem::create_directories(path);
        return path;
    }();
    for (const char* name : {"/clip.wav", "/clip.json"}) {
        const std::string file = folder + name;
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), size);
        if (auto clip = engine::AudioClip::FromFile(file); clip && !(clip->length() >= 0)) std::abort();
    }
    return 0;
}
