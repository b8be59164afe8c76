#pragma once
// What the fuzz targets share: a quiet engine for decoders that need one (their log would flood the
// fuzzer's output) and that sends nothing out, and the input as text or bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/HttpTransport.h"
#include "engine/Types.h"

namespace fuzzsupport {

// The process's own data folder, so targets run side by side never share files; removed at exit. Kept
// in a plain array: a static string would be gone before the exit handler runs.
inline std::string DataFolder() {
    static char folder[256] = {};
    if (!folder[0]) {
        std::snprintf(folder, sizeof folder, "/tmp/kestrow-fuzz-%s-%d", KESTROW_FUZZ_TARGET,
                      static_cast<int>(::getpid()));
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        });
    }
    return folder;
}

// No network: every request fails at the next poll as one to a host that does not resolve, so an
// input's requests take the failure path at once instead of waiting on a name look-up.
class OfflineTransport final : public engine::HttpTransport {
public:
    void Start(const engine::HttpRequestInfo& request) override { m_started.push_back(request.id); }
    void Poll(std::vector<engine::HttpOutcome>& finished) override {
        for (uint64_t id : m_started) {
            engine::HttpOutcome outcome;
            outcome.id = id;
            outcome.transportFailure = true;
            outcome.error = "Could not resolve host (offline)";
            finished.push_back(std::move(outcome));
        }
        m_started.clear();
    }
    engine::HttpProgress Progress(uint64_t) const override { return {}; }
    void Abort(uint64_t id) override { std::erase(m_started, id); }

private:
    std::vector<uint64_t> m_started;
};

// A running engine with its data in DataFolder(), no log output and no network; Restart drops
// everything the last input left behind.
inline void Restart() {
    if (engine::Engine::IsRunning()) engine::Engine::Shutdown();
    engine::EngineConfig config;
    config.appName = "kestrow-fuzz";
    config.persistentDataPath = DataFolder();
    engine::Engine::Init(config);
    engine::Debug::SetStderr(false);
    static OfflineTransport offline;
    offline = OfflineTransport();  // the last engine's requests ended with it
    engine::SetHttpTransport(&offline);
}

// Ends the engine an input ran on, with what it left pending (routines, delayed calls), so nothing of
// the last input is still held when the process exits.
inline void Stop() {
    if (engine::Engine::IsRunning()) engine::Engine::Shutdown();
}

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline engine::Bytes Bytes(const uint8_t* data, size_t size) { return engine::Bytes(data, data + size); }

// Hands the input after its first byte to the reader that byte picks, on a restarted engine stopped
// afterwards; an empty input reads nothing.
template <class Reader, size_t N>
void FeedPicked(const Reader (&readers)[N], const uint8_t* data, size_t size) {
    if (size < 1) return;
    Restart();
    readers[data[0] % N](Bytes(data + 1, size - 1));
    Stop();
}

}  // namespace fuzzsupport
