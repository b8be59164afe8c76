#include "content/ScriptBundles.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Shutdown.h"

namespace {
std::shared_ptr<ScriptBundleSource>& Slot() {
    static std::shared_ptr<ScriptBundleSource> source;
    static const bool registered = [] {
        engine::RegisterShutdownHook([] { source.reset(); });
        return true;
    }();
    (void)registered;
    return source;
}
}  // namespace

namespace ScriptBundles {

void SetSource(std::shared_ptr<ScriptBundleSource> source) { Slot() = std::move(source); }

ScriptBundleSource* Source() { return Slot().get(); }

bool IsLoaded(int bundleId) {
    ScriptBundleSource* source = Source();
    if (!source) return false;
    auto ids = source->LoadedIds();
    return std::find(ids.begin(), ids.end(), bundleId) != ids.end();
}

bool Usable(int bundleId) {
    if (!IsLoaded(bundleId)) return false;
    if (Source()->IsVerified(bundleId)) return true;
    engine::Debug::LogError("--- ERROR: bundle " + std::to_string(bundleId) +
                            " failed verification; no script is taken from it");
    return false;
}

}  // namespace ScriptBundles
