#pragma once
// Which hero pack holds the art of which hero: art key -> pack, pack folder ("Heroes3") -> pack, and
// bundle id = 10000 + pack. Filled from the table "db_herospine_map_pack" (a JSON array of
// {"key", "pack_id"}; the first row of a key wins). The fill runs in the table parse phase (worker
// thread); look-ups run on the main thread after it, never overlapping a fill.
#include <string>
#include <unordered_map>
#include <vector>

class HeroPackMapper {
public:
    static constexpr int BUNDLE_HERO_SPINE_PACK_STARTER = 10000;

    static HeroPackMapper& Instance();

    // Replaces the whole map with the rows of the table text; a text that is no JSON array leaves the
    // map empty (logged).
    void ParseMapData(const std::string& dbContent);
    // The pack numbers in the order of their first row (the list itself).
    const std::vector<int>& GetListPackId() const { return _listAllPackId; }
    // Pack number or bundle id; -1 (logged) when unknown.
    int GetHeroPackIdByHeroSpineKey(int spineKey) const;
    int GetBundleIdByHeroSpineKey(int spineKey) const;
    int GetBundleIdByHeroesFolder(const std::string& folderHeroes) const;

    // Forgets every mapping (engine shutdown).
    static void Reset();

private:
    std::unordered_map<int, int> _dictMapHeroSpineToPack;
    std::unordered_map<std::string, int> _dictMapFolderNameToPack;
    std::vector<int> _listAllPackId;
};
