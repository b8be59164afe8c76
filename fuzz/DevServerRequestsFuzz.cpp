// The stand-in server's request readers: any payload under any action the kept sample player answers.
// The input's first two bytes (little-endian) are the action id, the rest the request payload. A request
// the state refuses (the push 1) changes none of the player's currencies.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "PlayerState.h"

namespace kestrow_build {
const char* SampleDataDir();  // data/ of the source tree (sample_data_dir.cpp in the build folder)
}  // namespace kestrow_build

namespace {

devserver::PlayerState* State() {
    static std::shared_ptr<devserver::PlayerState> state = [] {
        std::string error;
        auto loaded = devserver::PlayerState::Load(kestrow_build::SampleDataDir(), "player.json", &error);
        if (!loaded) std::abort();
        return loaded;
    }();
    return state.get();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int actionId = data[0] | data[1] << 8;
    devserver::PlayerState* state = State();
    const int64_t gold = state->Gold(), gem = state->Gem(), pelk = state->Pelk();
    const auto reply = state->Answer(actionId, std::vector<uint8_t>(data + 2, data + size));
    if (reply && reply->actionId == 1 &&
        (state->Gold() != gold || state->Gem() != gem || state->Pelk() != pelk))
        std::abort();
    return 0;
}
