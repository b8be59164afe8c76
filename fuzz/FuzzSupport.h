#pragma once
// What the fuzz targets share: a quiet engine for decoders that need one (their log would flood the
// fuzzer's output), and the input as text or bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Types.h"

namespace fuzzsupport {

// The target's own data folder, so targets run side by side never share files.
inline std::string DataFolder() {
    return std::string("/tmp/kestrow-fuzz-") + KESTROW_FUZZ_TARGET + "-" + std::to_string(::getpid());
}

// A running engine with its data in DataFolder() and no log output; Restart drops everything the last
// input left behind.
inline void Restart() {
    if (engine::Engine::IsRunning()) engine::Engine::Shutdown();
    engine::EngineConfig config;
    config.appName = "kestrow-fuzz";
    config.persistentDataPath = DataFolder();
    engine::Engine::Init(config);
    engine::Debug::SetStderr(false);
}

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline engine::Bytes Bytes(const uint8_t* data, size_t size) { return engine::Bytes(data, data + size); }

}  // namespace fuzzsupport
