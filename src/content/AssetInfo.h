#pragma once
// One entry of the asset list, and the reader of the list (the reply of services 7894 and 7899):
//   {"urlPrefix": "...", "assets": [{"id": 1, "name": "Data", "file": "db.bundle?x=1", "v": 3, "s": 1.5}]}
#include <optional>
#include <string>
#include <vector>

class AssetInfo {
public:
    AssetInfo() = default;
    AssetInfo(int bundleId, std::string assetName, std::string assetUrl, int version);
    AssetInfo(int bundleId, std::string assetName, std::string assetUrl, float size, int version);

    int m_BundleId = 1;
    std::string m_AssetName;
    std::string m_AssetUrl;
    float m_Size = 0;
    int m_Version = 1;
    std::string m_FileName;

    // m_FileName cut before its first "?" unless that "?" is the first character.
    std::string GetBundleName() const;
};

// The entries of an asset-list text in order, with m_FileName set and URL = "urlPrefix" + "file";
// nullopt (error set) when the text is no JSON object with an "assets" array. Numbers may come as
// texts; a missing or empty "s" gives 0. An entry whose "file" is no plain key ("..", a leading "/",
// a backslash, a drive letter) or that is no object is dropped with a log line.
std::optional<std::vector<AssetInfo>> ParseAssetList(const std::string& text, std::string* error = nullptr);
