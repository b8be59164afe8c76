#pragma once
// The versioned download cache of asset bundles, on disk under persistentDataPath/bundles/:
//   bundles/<name>/<urlHash>_<version>/bundle.zip
// where <name> is the last segment of the URL's path (before any "?") and <urlHash> the first 16 hex
// digits of the SHA-256 of the whole URL. A download streams into a temporary file beside its final
// place, bounded in size, time to connect and speed, and enters the cache only as a whole archive whose
// files all read and match their digests; a download that fails leaves no file. A cached archive is
// checked the same way when it is opened: a damaged one is cleared, with one warning, and downloaded
// again. When the cache cannot be written (a full or read-only disk) the bundle is downloaded again
// into memory and used from there for the run. Names that are no plain key
// (a separator, "..", a drive letter) are refused with a log line, so nothing is read or written
// outside the cache folder. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Bundle;
class WebRequest;

// One load from the cache or the network: poll isDone() (a routine may co_await it).
class BundleLoad {
public:
    bool isDone() const;
    // 0..1 while downloading; 1 once done.
    float progress() const;
    // Empty = success.
    const std::string& error() const { return m_error; }
    // Bytes that came over the network (0 from the cache).
    uint64_t downloadedBytes() const;
    // The bundle is used from memory: the cache could not keep it.
    bool fromMemory() const { return m_fromMemory; }
    // The bundle, or null (failed, or zero bytes).
    const std::shared_ptr<Bundle>& bundle() const { return m_bundle; }

private:
    friend class BundleCache;
    void Finish() const;
    void FinishInMemory() const;
    void Start(bool toFile) const;

    std::string m_url;
    int m_version = 0;
    uint64_t m_maxBytes = 0;
    mutable std::shared_ptr<WebRequest> m_request;
    mutable bool m_fromMemory = false;
    mutable bool m_done = false;
    mutable std::string m_error;
    mutable uint64_t m_bytes = 0;
    mutable std::shared_ptr<Bundle> m_bundle;
};

class BundleCache {
public:
    // Tests hold the cache "not ready" to exercise waiting.
    static bool IsReady();
    static void SetReady(bool ready);

    static bool IsCached(const std::string& url, int version);
    // Removes every cached version of a bundle name (a file name of the asset list, folders allowed: the
    // cache folder is its last segment); false when the name is refused or removal failed.
    static bool ClearCachedVersions(const std::string& name);
    // Removes the whole cache; false while a bundle is open or when removal failed.
    static bool ClearAll();
    // The cache folders (one per cached version), sorted.
    static std::vector<std::string> ListFolders();

    // Bounds of a download: the cap on its size when the caller knows none, the time to connect, and the
    // low-speed limit (fewer bytes a second than this for that long ends it).
    static constexpr uint64_t kMaxDownloadBytes = 256u << 20;
    static constexpr double kConnectTimeoutSeconds = 10;
    static constexpr uint32_t kLowSpeedBytes = 1024;
    static constexpr double kLowSpeedSeconds = 15;

    // From the cache when (url, version) is there and sound, otherwise downloaded (GET) into it, taking
    // at most maxBytes (0 = kMaxDownloadBytes).
    static std::shared_ptr<BundleLoad> LoadOrDownload(const std::string& url, int version,
                                                      uint64_t maxBytes = 0);

    // The cache name of a URL: its last path segment before "?"; "" when that is no plain key.
    static std::string NameOfUrl(const std::string& url);
    // bundles/<name>/<hash>_<version>, or "" when the name is refused.
    static std::string FolderOf(const std::string& url, int version);
    static std::string Root();
};

}  // namespace engine
