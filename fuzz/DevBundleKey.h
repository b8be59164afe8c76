#pragma once
// The development key of tests/data/bundles in an in-memory settings store, so that the bundle targets'
// signature and digest checks run past the key look-up.
#include "content/BundleIntegrity.h"
#include "engine/SettingsStore.h"

namespace fuzzsupport {

inline bool UseDevBundleKey() {
    engine::SettingsStore::OpenInMemory();
    engine::SettingsStore::Current().SetString(
        BundleIntegrity::KEY_DEV_BUNDLE_PUBLIC_KEY,
        "8e88e057ad01607cea54ef745a2bd63df341becebb57cc24303b68019a6337f6");
    return true;
}

}  // namespace fuzzsupport
