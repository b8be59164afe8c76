/*
 * Turns a URL and a version into an open Bundle, from the disk when a sound archive is there and
 * from the network otherwise. LoadOrDownload hands back a BundleLoad that is either finished
 * already or has a request under way. From then on the caller's polling drives it: isDone,
 * progress and downloadedBytes notice the finished request and run Finish, which checks the
 * archive, moves it into place and opens it. A disk failure swaps the request for one kept in
 * memory, and the polling goes on. NameOfUrl gives lookup, download and clearing the same folder
 * name.
 */
#include "engine/BundleCache.h"

#include <algorithm>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Bundle.h"
#include "engine/Debug.h"
#include "engine/Digest.h"
#include "engine/Files.h"
#include "engine/Shutdown.h"
#include "engine/WebRequest.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kArchiveName = "bundle.zip";

// The flag behind IsReady and SetReady. The first call also registers a shutdown hook that puts it
// back to true, so a false set during one run does not outlive it; the static initializer keeps
// that to one hook.
bool& Ready() {
    static bool ready = true;
    static const bool registered = [] {
        RegisterShutdownHook([] { Ready() = true; });
        return true;
    }();
    (void)registered;
    return ready;
}

// The first 8 bytes of the url's SHA-256, in hex.
std::string UrlHash(const std::string& url) { return Sha256Hex(url.data(), url.size()).substr(0, 16); }

// A cache name: one plain path segment.
bool IsPlainName(const std::string& name) {
    // As a folder, "." would be the cache root itself, and clearing that one name would reach
    // every bundle.
    return Bundle::IsSafeEntryName(name) && name.find('/') == std::string::npos && name != ".";
}

}  // namespace

// ---- BundleLoad

namespace {

// The temporary file sits in the folder of the final one, so placing it is a rename and not a copy
// between disks.
fs::path TempOf(const std::string& folder) {
    return fs::path(folder) / (std::string(kArchiveName) + ".part");
}

void WarnNotCached(const std::string& url, const std::string& why) {
    Debug::LogWarning("BundleCache: cannot cache " + BundleCache::NameOfUrl(url) + " (" + why +
                      "); it is used from memory for this run");
}

// What a download that did not enter the cache leaves: nothing, not even its empty folder.
void DropPartial(const std::string& folder) {
    std::error_code ec;
    // Both removals ignore their errors: the file may never have been created, and a folder that
    // still holds bundle.zip has to stay.
    fs::remove(TempOf(folder), ec);
    fs::remove(folder, ec);  // only when empty
}

// Opens an archive and checks every file of it; null with why when it does not hold.
std::shared_ptr<Bundle> OpenChecked(const std::string& path, std::string& why) {
    auto bundle = Bundle::LoadFromFile(path, &why);
    // Whichever step fails, loading or checking, has its reason in why.
    if (bundle && !bundle->CheckContents(&why)) bundle.reset();
    return bundle;
}

}  // namespace

// Sends a new request with the size, connect and speed limits set first. The folder must exist
// before the body file is opened in it; when it cannot be made, the same request goes out without
// a body file and Finish takes the memory path.
void BundleLoad::Start(bool toFile) const {
    m_request = WebRequest::Get(m_url);
    m_request->maxBodyBytes = m_maxBytes;
    m_request->connectTimeoutSeconds = BundleCache::kConnectTimeoutSeconds;
    m_request->lowSpeedBytes = BundleCache::kLowSpeedBytes;
    m_request->lowSpeedSeconds = BundleCache::kLowSpeedSeconds;
    if (toFile) {
        const std::string folder = BundleCache::FolderOf(m_url, m_version);
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            WarnNotCached(m_url, Files::WriteErrorText(ec.value()));
            m_fromMemory = true;
        } else {
            m_request->SetBodyFile(TempOf(folder).string());
        }
    } else {
        m_fromMemory = true;
    }
    m_request->Send();
}

// Runs once the current request is done and settles the load, or replaces the request and leaves
// m_done false so that polling continues. The checks go from the disk to the transport, the HTTP
// status, the size and at last the archive itself.
void BundleLoad::Finish() const {
    const WebRequest& request = *m_request;
    if (request.IsBodyFileFailure() && !m_fromMemory) {
        // The disk, not the peer: the bundle is fetched again and kept in memory.
        WarnNotCached(m_url, request.error());
        DropPartial(BundleCache::FolderOf(m_url, m_version));
        // This happens at most once per load: Start(false) sets m_fromMemory, which closes this
        // branch for the second request.
        Start(false);
        return;
    }
    m_done = true;
    const std::string folder = BundleCache::FolderOf(m_url, m_version);
    const fs::path temp = TempOf(folder);
    std::error_code ec;
    if (request.IsTransportFailure()) {
        m_error = request.error().empty() ? "download failed" : request.error();
        DropPartial(folder);
        return;
    }
    if (request.status() < 200 || request.status() >= 300) {
        m_error = "HTTP " + std::to_string(request.status());
        DropPartial(folder);
        return;
    }
    m_bytes = request.downloadedBytes();
    // Leaves both the error empty and the bundle null, so a caller has to test bundle() as well as
    // error().
    if (m_bytes == 0) {  // no bundle; the caller counts zero bytes itself
        DropPartial(folder);
        return;
    }
    // No body file means that Start chose memory, so there is nothing on disk to move.
    if (request.bodyFile().empty()) {
        FinishInMemory();
        return;
    }
    std::string why;
    auto bundle = OpenChecked(temp.string(), why);
    if (!bundle) {
        m_error = "downloaded file is no bundle: " + why;
        DropPartial(folder);
        return;
    }
    // The copy opened for checking is let go before the rename; the bundle that is kept is loaded
    // again from its final path.
    bundle->Unload(true);
    const fs::path final = fs::path(folder) / kArchiveName;
    fs::rename(temp, final, ec);
    if (ec) {
        // The text is built first because the remove below reuses ec.
        m_error = "cannot place the download in the cache: " + Files::WriteErrorText(ec.value());
        fs::remove(temp, ec);
        return;
    }
    m_bundle = Bundle::LoadFromFile(final.string(), &why);
    if (!m_bundle) m_error = "cached bundle cannot be opened: " + why;
}

void BundleLoad::FinishInMemory() const {
    std::string why;
    auto bundle = Bundle::LoadFromMemory(m_request->body(), &why);
    if (bundle && !bundle->CheckContents(&why)) bundle.reset();
    if (!bundle) {
        m_error = "downloaded file is no bundle: " + why;
        return;
    }
    m_bundle = std::move(bundle);
}

// Does the finishing work inside the poll, so the call that finds the request done also pays for
// opening and checking the archive. It can still return false then, when Finish has started the
// second request.
bool BundleLoad::isDone() const {
    if (!m_done && m_request && m_request->isDone()) Finish();
    return m_done;
}

// After a switch to memory this reads the replacement request, so the value can fall back.
float BundleLoad::progress() const {
    if (isDone()) return 1.f;
    return m_request ? m_request->downloadProgress() : 0.f;
}

uint64_t BundleLoad::downloadedBytes() const {
    if (isDone()) return m_bytes;
    return m_request ? m_request->downloadedBytes() : 0;
}

// ---- BundleCache

bool BundleCache::IsReady() { return Ready(); }
void BundleCache::SetReady(bool ready) { Ready() = ready; }

std::string BundleCache::Root() { return (fs::path(Application::persistentDataPath()) / "bundles").string(); }

// Cuts the query and fragment first, then takes what follows the last slash: "a/b/ui.zip?v=2"
// gives "ui.zip", and a path ending in a slash gives "".
std::string BundleCache::NameOfUrl(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return IsPlainName(name) ? name : std::string();
}

std::string BundleCache::FolderOf(const std::string& url, int version) {
    const std::string name = NameOfUrl(url);
    if (name.empty()) {
        Debug::LogError("BundleCache: refused bundle name of a URL");
        return {};
    }
    // The hash covers the whole URL, query included, so two URLs that end in the same name share
    // the outer folder but not the inner one.
    return (fs::path(Root()) / name / (UrlHash(url) + "_" + std::to_string(version))).string();
}

bool BundleCache::IsCached(const std::string& url, int version) {
    const std::string name = NameOfUrl(url);
    // Tested here so that a mere query stays silent; FolderOf would log an error.
    if (name.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(fs::path(FolderOf(url, version)) / kArchiveName, ec);
}

bool BundleCache::ClearCachedVersions(const std::string& name) {
    // A download's folder is named after the last segment of its URL, so a name with folders ("a/b")
    // clears the folder of "b".
    const std::string folder = Bundle::IsSafeEntryName(name) ? NameOfUrl(name) : std::string();
    if (folder.empty()) {
        Debug::LogError("BundleCache: refused bundle name \"" + name + "\"");
        return false;
    }
    std::error_code ec;
    // Removing a folder that does not exist is no error, so a name that was never cached gives
    // true.
    fs::remove_all(fs::path(Root()) / folder, ec);
    return !ec;
}

bool BundleCache::ClearAll() {
    if (Bundle::OpenCount() > 0) return false;
    std::error_code ec;
    fs::remove_all(Root(), ec);
    return !ec;
}

std::vector<std::string> BundleCache::ListFolders() {
    std::vector<std::string> folders;
    std::error_code ec;
    // With no cache folder yet the iterator starts at its end and the list is empty.
    for (const auto& name : fs::directory_iterator(Root(), ec)) {
        if (!name.is_directory(ec)) continue;
        for (const auto& version : fs::directory_iterator(name.path(), ec))
            if (version.is_directory(ec)) folders.push_back(version.path().string());
    }
    // Directory iteration has no fixed order.
    std::sort(folders.begin(), folders.end());
    return folders;
}

std::shared_ptr<BundleLoad> BundleCache::LoadOrDownload(const std::string& url, int version,
                                                        uint64_t maxBytes) {
    auto load = std::make_shared<BundleLoad>();
    load->m_url = url;
    load->m_version = version;
    // A caller can lower the cap but not raise it: 0 and 1 GiB both give 256 MiB.
    load->m_maxBytes = maxBytes > 0 ? std::min(maxBytes, kMaxDownloadBytes) : kMaxDownloadBytes;
    if (NameOfUrl(url).empty()) {
        Debug::LogError("BundleCache: refused bundle name of a URL");
        load->m_done = true;
        load->m_error = "refused bundle name";
        return load;
    }
    if (IsCached(url, version)) {
        std::string why;
        const std::string path = (fs::path(FolderOf(url, version)) / kArchiveName).string();
        if (auto bundle = OpenChecked(path, why)) {
            // A cache hit never gets a request, so progress() is 1 and downloadedBytes() is 0 from
            // the start.
            load->m_done = true;
            load->m_bundle = std::move(bundle);
            return load;
        }
        // "cached" means sound, not only there: a damaged copy goes and the network gives it again.
        Debug::LogWarning("BundleCache: cached " + NameOfUrl(url) + " version " + std::to_string(version) +
                          " is damaged (" + why + "); it is cleared and downloaded again");
        ClearCachedVersions(NameOfUrl(url));
    }
    load->Start(true);
    return load;
}

}  // namespace engine
