#include "engine/BundleCache.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/Bundle.h"
#include "engine/Debug.h"
#include "engine/Digest.h"
#include "engine/Shutdown.h"
#include "engine/WebRequest.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kArchiveName = "bundle.zip";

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
    return Bundle::IsSafeEntryName(name) && name.find('/') == std::string::npos && name != ".";
}

}  // namespace

// ---- BundleLoad

void BundleLoad::Finish() const {
    m_done = true;
    const WebRequest& request = *m_request;
    if (request.IsTransportFailure()) {
        m_error = request.error().empty() ? "download failed" : request.error();
        return;
    }
    if (request.status() < 200 || request.status() >= 300) {
        m_error = "HTTP " + std::to_string(request.status());
        return;
    }
    m_bytes = request.body().size();
    if (m_bytes == 0) return;  // no bundle; the caller counts zero bytes itself
    const std::string folder = BundleCache::FolderOf(m_url, m_version);
    if (folder.empty()) {
        m_error = "refused bundle name";
        return;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path temp = fs::path(folder) / (std::string(kArchiveName) + ".part");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(request.body().data()),
                  static_cast<std::streamsize>(m_bytes));
        if (!out) {
            m_error = "cannot write the cache";
            fs::remove(temp, ec);
            return;
        }
    }
    std::string why;
    auto bundle = Bundle::LoadFromFile(temp.string(), &why);
    if (!bundle) {
        m_error = "downloaded file is no bundle: " + why;
        fs::remove(temp, ec);
        fs::remove(folder, ec);
        return;
    }
    bundle->Unload(true);
    const fs::path final = fs::path(folder) / kArchiveName;
    fs::rename(temp, final, ec);
    if (ec) {
        m_error = "cannot place the download in the cache";
        fs::remove(temp, ec);
        return;
    }
    m_bundle = Bundle::LoadFromFile(final.string(), &why);
    if (!m_bundle) m_error = "cached bundle cannot be opened: " + why;
}

bool BundleLoad::isDone() const {
    if (!m_done && m_request && m_request->isDone()) Finish();
    return m_done;
}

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
    return (fs::path(Root()) / name / (UrlHash(url) + "_" + std::to_string(version))).string();
}

bool BundleCache::IsCached(const std::string& url, int version) {
    const std::string name = NameOfUrl(url);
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
    for (const auto& name : fs::directory_iterator(Root(), ec)) {
        if (!name.is_directory(ec)) continue;
        for (const auto& version : fs::directory_iterator(name.path(), ec))
            if (version.is_directory(ec)) folders.push_back(version.path().string());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

std::shared_ptr<BundleLoad> BundleCache::LoadOrDownload(const std::string& url, int version) {
    auto load = std::make_shared<BundleLoad>();
    load->m_url = url;
    load->m_version = version;
    if (NameOfUrl(url).empty()) {
        Debug::LogError("BundleCache: refused bundle name of a URL");
        load->m_done = true;
        load->m_error = "refused bundle name";
        return load;
    }
    if (IsCached(url, version)) {
        std::string why;
        load->m_done = true;
        load->m_bundle =
            Bundle::LoadFromFile((fs::path(FolderOf(url, version)) / kArchiveName).string(), &why);
        if (!load->m_bundle) load->m_error = "cached bundle cannot be opened: " + why;
        return load;
    }
    load->m_request = WebRequest::Get(url);
    load->m_request->Send();
    return load;
}

}  // namespace engine
