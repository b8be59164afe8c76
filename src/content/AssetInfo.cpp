/*
 * Builds AssetInfo entries from the asset-list text. ParseAssetList checks the outer shape first
 * and fails as a whole if it is wrong; after that a bad entry costs only itself, and the order of
 * the others is kept.
 */
#include "content/AssetInfo.h"

#include "content/DbCells.h"
#include "engine/Bundle.h"
#include "engine/Debug.h"
#include "engine/JsonReader.h"

AssetInfo::AssetInfo(int bundleId, std::string assetName, std::string assetUrl, int version)
    : m_BundleId(bundleId),
      m_AssetName(std::move(assetName)),
      m_AssetUrl(std::move(assetUrl)),
      m_Version(version) {}

AssetInfo::AssetInfo(int bundleId, std::string assetName, std::string assetUrl, float size, int version)
    : m_BundleId(bundleId),
      m_AssetName(std::move(assetName)),
      m_AssetUrl(std::move(assetUrl)),
      m_Size(size),
      m_Version(version) {}

std::string AssetInfo::GetBundleName() const {
    // "db.bundle?x=1" gives "db.bundle"; "?x=1" comes back whole, since cutting it would leave an
    // empty name.
    const size_t mark = m_FileName.find('?');
    if (mark == std::string::npos || mark == 0) return m_FileName;
    return m_FileName.substr(0, mark);
}

std::optional<std::vector<AssetInfo>> ParseAssetList(const std::string& text, std::string* error) {
    using dbcells::Json;
    using dbcells::Value;
    const Json json = tablejson::TryParse(text).value_or(Json());
    if (!json.is_object()) {
        if (error) *error = "asset list is no JSON object";
        return std::nullopt;
    }
    const Value* assets = json.member("assets");
    if (!assets || !assets->is_array()) {
        if (error) *error = "asset list has no \"assets\" array";
        return std::nullopt;
    }
    const std::string prefix = dbcells::CellText(json, "urlPrefix");
    std::vector<AssetInfo> list;
    for (const Value& item : *assets) {
        if (!item.is_object()) {
            engine::Debug::LogWarning("---- Asset list entry is no object, skipped");
            continue;
        }
        const std::string file = dbcells::CellText(item, "file");
        // Without a "?" find gives npos and substr keeps the whole text.
        const std::string key = file.substr(0, file.find('?'));
        // The query part is left out of the check unless nothing stands before it. An entry with
        // an empty file name passes and its URL is the prefix alone.
        if (!file.empty() && !engine::Bundle::IsSafeEntryName(key.empty() ? file : key)) {
            engine::Debug::LogError("---- Asset list entry with a refused file name skipped: " +
                                    engine::Debug::Excerpt(file));
            continue;
        }
        // Id and version fall back to 1, the same defaults the class has.
        AssetInfo info(dbcells::CellInt(item, "id", 1), dbcells::CellText(item, "name"), prefix + file,
                       dbcells::CellFloat(item, "s"), dbcells::CellInt(item, "v", 1));
        info.m_FileName = file;
        list.push_back(std::move(info));
    }
    return list;
}
