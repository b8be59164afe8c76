#include "engine/CurlTransport.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/Debug.h"
#include "engine/Files.h"

namespace engine {

namespace {

struct EasyDeleter {
    void operator()(CURL* e) const { curl_easy_cleanup(e); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
struct MultiDeleter {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};

struct Transfer {
    uint64_t id = 0;
    std::unique_ptr<CURL, EasyDeleter> easy;
    std::unique_ptr<curl_slist, ListDeleter> headers;
    Bytes upload;
    size_t uploadPos = 0;
    Bytes received;
    uint64_t receivedBytes = 0;
    uint64_t reportedBytes = 0;  // received bytes last handed to the main thread
    uint64_t maxBody = 0;
    int file = -1;  // the body's file when it streams to disk
    std::string filePath;
    std::string refused;  // why the write callback stopped the body
    bool fileFailed = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() { CloseFile(); }
    void CloseFile() {
        if (file >= 0) ::close(file);
        file = -1;
    }
    // A body that did not arrive whole leaves no file behind.
    void DropFile() {
        CloseFile();
        if (!filePath.empty()) ::unlink(filePath.c_str());
    }
};

// Held to the bound as it arrives: a reply is never kept beyond it, in memory or on disk.
size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->receivedBytes + n > t->maxBody) {
        t->refused = ReplyTooLarge(t->maxBody);
        return 0;
    }
    if (t->file >= 0) {
        if (!Files::WriteAll(t->file, data, n, t->refused)) {
            t->fileFailed = true;
            return 0;
        }
    } else {
        t->received.insert(t->received.end(), data, data + n);
    }
    t->receivedBytes += n;
    return n;
}

size_t OnRead(char* buffer, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = std::min(size * count, t->upload.size() - t->uploadPos);
    if (n > 0) std::memcpy(buffer, t->upload.data() + t->uploadPos, n);
    t->uploadPos += n;
    return n;
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpOutcome Failure(uint64_t id, std::string error) {
    HttpOutcome o;
    o.id = id;
    o.transportFailure = true;
    o.error = std::move(error);
    return o;
}

}  // namespace

// The multi handle and every easy handle added to it belong to the network thread; the main thread
// prepares a transfer, hands it over under the lock and wakes the thread, which sends outcomes and
// progress back under the same lock. Poll only collects what arrived.
struct CurlTransport::Impl {
    std::unique_ptr<CURLM, MultiDeleter> multi;
    std::vector<HttpOutcome> failedAtStart;  // reported by the next Poll, like any other outcome
    std::unordered_set<uint64_t> live;       // started, not yet reported or aborted (main thread)

    std::mutex lock;  // guards the hand-over below
    bool stopping = false;
    std::vector<std::unique_ptr<Transfer>> toAdd;
    std::vector<uint64_t> toAbort;
    std::vector<HttpOutcome> done;
    std::unordered_map<uint64_t, std::string> doneFiles;  // body files of the done ones
    std::unordered_map<uint64_t, HttpProgress> progress;  // in flight or done, until reported

    std::unordered_map<uint64_t, std::unique_ptr<Transfer>> transfers;  // network thread only
    std::thread thread;

    void Remove(Transfer& t) { curl_multi_remove_handle(multi.get(), t.easy.get()); }

    void Wake() { curl_multi_wakeup(multi.get()); }

    // A finished body file whose outcome is never reported goes (under the lock).
    void DropDoneFile(uint64_t id) {
        auto it = doneFiles.find(id);
        if (it == doneFiles.end()) return;
        ::unlink(it->second.c_str());
        doneFiles.erase(it);
    }

    void Run() {
        std::vector<std::unique_ptr<Transfer>> adds;
        std::vector<uint64_t> aborts;
        std::vector<std::pair<HttpOutcome, std::string>> outcomes;  // with the body file kept
        std::vector<std::pair<uint64_t, HttpProgress>> moved;
        for (;;) {
            {
                std::lock_guard guard(lock);
                if (stopping) break;
                adds.swap(toAdd);
                aborts.swap(toAbort);
            }
            for (auto& t : adds) {
                CURLMcode rc = curl_multi_add_handle(multi.get(), t->easy.get());
                if (rc != CURLM_OK) {
                    t->DropFile();
                    outcomes.emplace_back(Failure(t->id, curl_multi_strerror(rc)), std::string());
                    continue;
                }
                uint64_t id = t->id;
                transfers.emplace(id, std::move(t));
            }
            adds.clear();
            for (uint64_t id : aborts) {
                auto it = transfers.find(id);
                if (it == transfers.end()) continue;
                Remove(*it->second);
                it->second->DropFile();
                transfers.erase(it);
            }
            if (!transfers.empty()) Perform(outcomes, moved);
            if (!outcomes.empty() || !moved.empty() || !aborts.empty()) {
                std::lock_guard guard(lock);
                for (auto& [id, p] : moved) progress[id] = p;
                // Progress sent before the thread saw an abort must not outlive it.
                for (uint64_t id : aborts) progress.erase(id);
                for (auto& [o, file] : outcomes) {
                    if (!file.empty()) doneFiles[o.id] = std::move(file);
                    done.push_back(std::move(o));
                }
            }
            aborts.clear();
            outcomes.clear();
            moved.clear();
            // Returns on socket activity, curl's own timers (time-outs), a wake-up, or after a second.
            CURLMcode rc = curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
            if (rc != CURLM_OK)
                Debug::LogError(std::string("http: curl_multi_poll: ") + curl_multi_strerror(rc));
        }
        for (auto& [id, t] : transfers) {
            Remove(*t);
            t->DropFile();
        }
        transfers.clear();
    }

    // Moves every transfer forward; collects the finished ones and the progress of those that received data.
    void Perform(std::vector<std::pair<HttpOutcome, std::string>>& outcomes,
                 std::vector<std::pair<uint64_t, HttpProgress>>& moved) {
        int running = 0;
        CURLMcode rc = curl_multi_perform(multi.get(), &running);
        if (rc != CURLM_OK)
            Debug::LogError(std::string("http: curl_multi_perform: ") + curl_multi_strerror(rc));

        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi.get(), &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
            CURLcode result = msg->data.result;
            auto it = transfers.find(t->id);
            if (it == transfers.end()) continue;
            std::unique_ptr<Transfer> finished = std::move(it->second);
            transfers.erase(it);

            HttpOutcome o;
            std::string fileError;
            if (result == CURLE_OK && finished->file >= 0 && ::fsync(finished->file) != 0)
                fileError = Files::WriteErrorText(errno);
            if (result == CURLE_OK && fileError.empty()) {
                long status = 0;
                curl_easy_getinfo(finished->easy.get(), CURLINFO_RESPONSE_CODE, &status);
                o.id = finished->id;
                o.status = static_cast<int>(status);
                o.body = std::move(finished->received);
                o.bodyInFile = finished->file >= 0;
                o.bodyBytes = finished->receivedBytes;
                finished->CloseFile();
                moved.emplace_back(o.id, HttpProgress{o.bodyBytes, static_cast<int64_t>(o.bodyBytes)});
            } else if (!fileError.empty() || !finished->refused.empty()) {
                o = Failure(finished->id, fileError.empty() ? finished->refused : fileError);
                o.bodyFileFailed = !fileError.empty() || finished->fileFailed;
            } else if (result == CURLE_FILESIZE_EXCEEDED) {
                o = Failure(finished->id, ReplyTooLarge(finished->maxBody));
            } else {
                o = Failure(finished->id, finished->errorText[0] ? finished->errorText : curl_easy_strerror(result));
            }
            if (o.transportFailure) finished->DropFile();
            Remove(*finished);
            std::string file = o.bodyInFile ? finished->filePath : std::string();
            outcomes.emplace_back(std::move(o), std::move(file));
        }
        for (auto& [id, t] : transfers) {
            if (t->receivedBytes == t->reportedBytes) continue;
            t->reportedBytes = t->receivedBytes;
            HttpProgress p;
            p.downloadedBytes = t->reportedBytes;
            curl_off_t length = -1;
            if (curl_easy_getinfo(t->easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK) {
                p.expectedBytes = length;
            }
            moved.emplace_back(id, p);
        }
    }
};

CurlTransport::CurlTransport() : m_impl(std::make_unique<Impl>()) {
    GlobalInit();
    m_impl->multi.reset(curl_multi_init());
    if (m_impl->multi) m_impl->thread = std::thread([impl = m_impl.get()] { impl->Run(); });
}

CurlTransport::~CurlTransport() {
    if (m_impl->thread.joinable()) {
        {
            std::lock_guard guard(m_impl->lock);
            m_impl->stopping = true;
        }
        m_impl->Wake();
        m_impl->thread.join();
    }
    // Never reported: what was handed over but not taken, and bodies done but not collected.
    for (auto& t : m_impl->toAdd) t->DropFile();
    for (const auto& [id, file] : m_impl->doneFiles) ::unlink(file.c_str());
}

void CurlTransport::Start(const HttpRequestInfo& request) {
    auto t = std::make_unique<Transfer>();
    t->id = request.id;
    t->easy.reset(curl_easy_init());
    if (!m_impl->multi || !t->easy) {
        m_impl->failedAtStart.push_back(Failure(request.id, "curl could not be initialised"));
        return;
    }
    CURL* e = t->easy.get();
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    // Only the web: another scheme could read or write local files (file://) or reach other services.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    auto ms = [](double seconds) { return std::max(1L, static_cast<long>(seconds * 1000)); };
    if (request.timeoutSeconds > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms(request.timeoutSeconds));
    if (request.connectTimeoutSeconds > 0)
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms(request.connectTimeoutSeconds));
    if (request.lowSpeedBytes > 0 && request.lowSpeedSeconds > 0) {
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(request.lowSpeedBytes));
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(request.lowSpeedSeconds)));
    }
    // A declared length above the bound is refused before any of the body is read.
    t->maxBody = request.maxBodyBytes > 0 ? request.maxBodyBytes : UINT64_MAX;
    if (request.maxBodyBytes > 0)
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    if (!request.bodyFile.empty()) {
        t->filePath = request.bodyFile;
        t->file = ::open(t->filePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (t->file < 0) {
            HttpOutcome failed = Failure(request.id, Files::WriteErrorText(errno));
            failed.bodyFileFailed = true;
            m_impl->failedAtStart.push_back(std::move(failed));
            return;
        }
    }

    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers) {
        // "Name;" is curl's way to send a header with an empty value ("Name:" would remove it).
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        list = curl_slist_append(list, line.c_str());
    }
    if (request.method == "PUT") {
        // An upload, not a form post: curl adds no Content-Type; the empty Expect stops 100-continue.
        t->upload = request.body;
        curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(e, CURLOPT_READFUNCTION, &OnRead);
        curl_easy_setopt(e, CURLOPT_READDATA, t.get());
        curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(t->upload.size()));
        list = curl_slist_append(list, "Expect:");
    } else if (request.method != "GET") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    t->headers.reset(list);
    if (list) curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());

    m_impl->live.insert(request.id);
    {
        std::lock_guard guard(m_impl->lock);
        m_impl->toAdd.push_back(std::move(t));
    }
    m_impl->Wake();
}

void CurlTransport::Poll(std::vector<HttpOutcome>& finished) {
    for (auto& o : m_impl->failedAtStart) finished.push_back(std::move(o));
    m_impl->failedAtStart.clear();
    if (m_impl->live.empty()) return;

    std::vector<HttpOutcome> arrived;
    {
        std::lock_guard guard(m_impl->lock);
        arrived.swap(m_impl->done);
        for (const auto& o : arrived) {
            m_impl->progress.erase(o.id);
            if (m_impl->live.contains(o.id))
                m_impl->doneFiles.erase(o.id);
            else
                m_impl->DropDoneFile(o.id);  // aborted after it ended on the network thread
        }
    }
    for (auto& o : arrived) {
        if (m_impl->live.erase(o.id) == 0) continue;
        finished.push_back(std::move(o));
    }
}

HttpProgress CurlTransport::Progress(uint64_t id) const {
    if (!m_impl->live.contains(id)) return {};
    std::lock_guard guard(m_impl->lock);
    auto it = m_impl->progress.find(id);
    return it == m_impl->progress.end() ? HttpProgress{} : it->second;
}

void CurlTransport::Abort(uint64_t id) {
    if (m_impl->live.erase(id) == 0) return;
    {
        std::lock_guard guard(m_impl->lock);
        m_impl->toAbort.push_back(id);
        m_impl->progress.erase(id);
        std::erase_if(m_impl->done, [id](const HttpOutcome& o) { return o.id == id; });
        m_impl->DropDoneFile(id);
    }
    m_impl->Wake();
}

}  // namespace engine
