// Feeds arbitrary bytes to the bundle reader: the zip archive, its manifest, every asset of every kind,
// and the integrity check of script bundles. Nothing may crash, write a file or read more than the
// caps allow (libFuzzer's memory limit catches the latter).

#include <cstddef>
#include <cstdint>
#include <string>

#include "content/BundleIntegrity.h"
#include "engine/Bundle.h"
#include "engine/Debug.h"
#include "engine/SettingsStore.h"

namespace {

// The development key of tests/data/bundles, so the signature and digest checks run too.
const bool kKeySet = [] {
    engine::Debug::SetStderr(false);  // refusals are logged; the fuzzer's output stays its own
    engine::SettingsStore::OpenInMemory();
    engine::SettingsStore::Current().SetString(
        BundleIntegrity::KEY_DEV_BUNDLE_PUBLIC_KEY,
        "8e88e057ad01607cea54ef745a2bd63df341becebb57cc24303b68019a6337f6");
    return true;
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)kKeySet;
    auto bundle = engine::Bundle::LoadFromMemory(engine::Bytes(data, data + size));
    if (!bundle) return 0;
    for (const std::string& name : bundle->AssetNames()) bundle->LoadAny(name);
    bundle->ReadEntry("manifest.sig");
    BundleIntegrity::Verify(*bundle, 115);
    bundle->Unload(true);
    return 0;
}
