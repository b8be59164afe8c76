/*
 * Turns the pack table's text into look-ups held by a single shared object. ParseMapData fills
 * them and must run before the getters can find anything; the getters only read, and log an error
 * when they miss.
 */
#include "content/HeroPackMapper.h"

#include <algorithm>

#include "content/DbCells.h"
#include "engine/Debug.h"
#include "engine/JsonReader.h"
#include "engine/Shutdown.h"

HeroPackMapper& HeroPackMapper::Instance() {
    static HeroPackMapper instance;
    // A function-local static is initialised once, so the shutdown hook is registered once however
    // often Instance is called.
    static const bool registered = [] {
        engine::RegisterShutdownHook(&HeroPackMapper::Reset);
        return true;
    }();
    (void)registered;
    return instance;
}

// Assigns a fresh object over the existing one, so references obtained from Instance stay valid
// and just see empty maps.
void HeroPackMapper::Reset() { Instance() = HeroPackMapper(); }

void HeroPackMapper::ParseMapData(const std::string& dbContent) {
    _dictMapHeroSpineToPack.clear();
    _dictMapFolderNameToPack.clear();
    _listAllPackId.clear();
    // Text that fails to parse becomes a default Json value, which is not an array and so takes
    // the error path below.
    const auto rows = tablejson::TryParse(dbContent).value_or(tablejson::Json());
    if (!rows.is_array()) {
        engine::Debug::LogError("---- ERROR: hero pack map is no JSON array");
        return;
    }
    for (const auto& row : rows) {
        const int key = dbcells::CellInt(row, "key");
        const int pack = dbcells::CellInt(row, "pack_id");
        _dictMapHeroSpineToPack.try_emplace(key, pack);
        // Lists each pack once, in order of first appearance: packs 2, 1, 2 give {2, 1}.
        if (std::find(_listAllPackId.begin(), _listAllPackId.end(), pack) == _listAllPackId.end())
            _listAllPackId.push_back(pack);
    }
    for (int pack : _listAllPackId)
        _dictMapFolderNameToPack.try_emplace("Heroes" + std::to_string(pack), pack);
}

int HeroPackMapper::GetHeroPackIdByHeroSpineKey(int spineKey) const {
    if (auto it = _dictMapHeroSpineToPack.find(spineKey); it != _dictMapHeroSpineToPack.end())
        return it->second;
    engine::Debug::LogError("---- ERROR: Could not find PackID for hero spine: " + std::to_string(spineKey));
    return -1;
}

int HeroPackMapper::GetBundleIdByHeroSpineKey(int spineKey) const {
    // A hero in pack 3 gets bundle id 10003.
    if (auto it = _dictMapHeroSpineToPack.find(spineKey); it != _dictMapHeroSpineToPack.end())
        return BUNDLE_HERO_SPINE_PACK_STARTER + it->second;
    engine::Debug::LogError("---- ERROR: Could not find BundleID for hero spine: " +
                            std::to_string(spineKey));
    return -1;
}

int HeroPackMapper::GetBundleIdByHeroesFolder(const std::string& folderHeroes) const {
    if (auto it = _dictMapFolderNameToPack.find(folderHeroes); it != _dictMapFolderNameToPack.end())
        return BUNDLE_HERO_SPINE_PACK_STARTER + it->second;
    engine::Debug::LogError("---- ERROR: Could not find BundleID for folder heroes: " + folderHeroes);
    return -1;
}
