// Feeds arbitrary bytes to the bundle reader: the zip archive, its manifest, every asset of every kind,
// and the integrity check of script bundles. Nothing may crash, write a file or read more than the
// caps allow (libFuzzer's memory limit catches the latter).

#include <cstddef>
#include <cstdint>
#include <string>

#include "DevBundleKey.h"
#include "content/BundleIntegrity.h"
#include "engine/Bundle.h"
#include "engine/Debug.h"

namespace {

// Refusals are logged; the fuzzer's output stays its own.
const bool kKeySet = (engine::Debug::SetStderr(false), fuzzsupport::UseDevBundleKey());

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)kKeySet;
    auto bundle = engine::Bundle::LoadFromMemory(engine::Bytes(data, data + size));
    if (!bundle) return 0;
    for (const std::string& name : bundle->AssetNames()) bundle->LoadAny(name);
    bundle->ReadEntry("manifest.sig");
    BundleIntegrity::Verify(*bundle, 115, 0);
    bundle->Unload(true);
    return 0;
}
