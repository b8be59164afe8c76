// Feeds arbitrary text to the asset-list reader. A read either fails cleanly or gives entries whose
// file names are all plain keys.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/AssetInfo.h"
#include "engine/Bundle.h"
#include "engine/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Skipped entries are logged; the fuzzer's output stays its own.
    static const bool quiet = (engine::Debug::SetStderr(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto list = ParseAssetList(text);
    if (!list) return 0;
    for (const AssetInfo& info : *list) {
        const std::string name = info.GetBundleName();
        const std::string key = info.m_FileName.substr(0, info.m_FileName.find('?'));
        if (!key.empty() && !engine::Bundle::IsSafeEntryName(key)) std::abort();
        (void)name;
    }
    return 0;
}
