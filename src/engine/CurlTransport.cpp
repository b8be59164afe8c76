#include "engine/CurlTransport.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <unordered_map>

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

struct CurlTransport::Impl {
    std::unique_ptr<CURLM, MultiDeleter> multi;
    std::unordered_map<uint64_t, std::unique_ptr<Transfer>> transfers;
    std::vector<HttpOutcome> failedAtStart;  // reported by the next Poll, like any other outcome

    void Remove(Transfer& t) { curl_multi_remove_handle(multi.get(), t.easy.get()); }
};

CurlTransport::CurlTransport() : m_impl(std::make_unique<Impl>()) {
    GlobalInit();
    m_impl->multi.reset(curl_multi_init());
}

CurlTransport::~CurlTransport() {
    for (auto& [id, t] : m_impl->transfers) {
        m_impl->Remove(*t);
        t->DropFile();
    }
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

    CURLMcode rc = curl_multi_add_handle(m_impl->multi.get(), e);
    if (rc != CURLM_OK) {
        m_impl->failedAtStart.push_back(Failure(request.id, curl_multi_strerror(rc)));
        return;
    }
    m_impl->transfers.emplace(request.id, std::move(t));
}

void CurlTransport::Poll(std::vector<HttpOutcome>& finished) {
    for (auto& o : m_impl->failedAtStart) finished.push_back(std::move(o));
    m_impl->failedAtStart.clear();
    if (m_impl->transfers.empty()) return;

    int running = 0;
    CURLMcode rc = curl_multi_perform(m_impl->multi.get(), &running);
    if (rc != CURLM_OK) Debug::LogError(std::string("http: curl_multi_perform: ") + curl_multi_strerror(rc));

    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(m_impl->multi.get(), &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        CURLcode result = msg->data.result;
        auto it = m_impl->transfers.find(t->id);
        if (it == m_impl->transfers.end()) continue;
        std::unique_ptr<Transfer> done = std::move(it->second);
        m_impl->transfers.erase(it);

        HttpOutcome o;
        std::string fileError;
        if (result == CURLE_OK && done->file >= 0 && ::fsync(done->file) != 0)
            fileError = Files::WriteErrorText(errno);
        if (result == CURLE_OK && fileError.empty()) {
            long status = 0;
            curl_easy_getinfo(done->easy.get(), CURLINFO_RESPONSE_CODE, &status);
            o.id = done->id;
            o.status = static_cast<int>(status);
            o.body = std::move(done->received);
            o.bodyInFile = done->file >= 0;
            o.bodyBytes = done->receivedBytes;
            done->CloseFile();
        } else if (!fileError.empty() || !done->refused.empty()) {
            o = Failure(done->id, fileError.empty() ? done->refused : fileError);
            o.bodyFileFailed = !fileError.empty() || done->fileFailed;
        } else if (result == CURLE_FILESIZE_EXCEEDED) {
            o = Failure(done->id, ReplyTooLarge(done->maxBody));
        } else {
            o = Failure(done->id, done->errorText[0] ? done->errorText : curl_easy_strerror(result));
        }
        if (o.transportFailure) done->DropFile();
        m_impl->Remove(*done);
        finished.push_back(std::move(o));
    }
}

HttpProgress CurlTransport::Progress(uint64_t id) const {
    HttpProgress p;
    auto it = m_impl->transfers.find(id);
    if (it == m_impl->transfers.end()) return p;
    p.downloadedBytes = it->second->receivedBytes;
    curl_off_t length = -1;
    if (curl_easy_getinfo(it->second->easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK) {
        p.expectedBytes = length;
    }
    return p;
}

void CurlTransport::Abort(uint64_t id) {
    auto it = m_impl->transfers.find(id);
    if (it == m_impl->transfers.end()) return;
    m_impl->Remove(*it->second);
    it->second->DropFile();
    m_impl->transfers.erase(it);
}

}  // namespace engine
