/*
 * Carries HTTP requests from Send to a finished result over a replaceable transport. Send gives
 * the request an id, enters it in the registry's in-flight map and starts it. PollAll collects the
 * transport's outcomes, finds each request by id and passes the outcome to Finish, which applies
 * the size limit and the body file and then sets the result fields. Abort, the destructor and a
 * change of transport take a request out of the map first, so a late outcome for its id is
 * dropped.
 */
#include "engine/WebRequest.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <map>

#include "engine/CurlTransport.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Shutdown.h"
#include "engine/Url.h"

namespace engine {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    // Giving both ends makes names of different length unequal. The casts are needed because
    // tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
    });
}

HttpOutcome Failed(uint64_t id, std::string error) {
    HttpOutcome o;
    o.id = id;
    o.transportFailure = true;
    o.error = std::move(error);
    return o;
}

HttpOutcome Aborted(uint64_t id) { return Failed(id, "Request aborted"); }

// A transport that hands the body over in memory: it goes to the file here, synced like a streamed one.
std::string WriteBodyFile(const std::string& path, const Bytes& body) {
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link. The mode
    // 0600 applies only to a file created here; an existing one keeps its mode.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return Files::WriteErrorText(errno);
    std::string error;
    bool ok = Files::WriteAll(fd, body.data(), body.size(), error);
    // Synced only after a complete write, and errno is read before close can change it. A partly
    // written file is left for Finish to remove.
    if (ok && ::fsync(fd) != 0) {
        error = Files::WriteErrorText(errno);
        ok = false;
    }
    ::close(fd);
    return ok ? std::string() : error;
}

}  // namespace

// Shared state of all requests. The map holds plain pointers, so a request must leave it before it
// dies. Ids start at 1 and keep counting across shutdowns, so an id is not reused and 0 means
// never sent.
struct WebRequestRegistry {
    std::map<uint64_t, WebRequest*> inFlight;  // by id, so in send order
    uint64_t nextId = 0;
    HttpTransport* installed = nullptr;
    std::unique_ptr<CurlTransport> curl;

    static WebRequestRegistry& Instance() {
        static WebRequestRegistry registry;
        return registry;
    }

    // An installed transport comes first and is not owned here; the curl one is created on first
    // need.
    HttpTransport& Current() {
        if (installed) return *installed;
        if (!curl) curl = std::make_unique<CurlTransport>();
        return *curl;
    }

    void AbortAll() {
        // The map is emptied before any request is finished. Each transport is told first, because
        // Finish clears m_transport.
        auto requests = std::move(inFlight);
        inFlight.clear();
        for (auto& [id, request] : requests) {
            request->m_transport->Abort(id);
            request->Finish(Aborted(id));
        }
    }

    static void Reset() {
        auto& r = Instance();
        // Must come before the curl transport is destroyed, since requests in flight point to it.
        r.AbortAll();
        r.installed = nullptr;
        r.curl.reset();  // a fresh connection pool for the next run
    }

    static void EnsureHooks() {
        static const bool registered = [] {
            Engine::AddPhaseHook(FramePhase::Http, &WebRequest::PollAll);
            RegisterShutdownHook(&WebRequestRegistry::Reset);
            return true;
        }();
        (void)registered;
    }
};

std::string ReplyTooLarge(uint64_t maxBytes) {
    return "reply larger than " + std::to_string(maxBytes) + " bytes";
}

// Recognises the text by its beginning, so the wording here and in ReplyTooLarge must change
// together.
bool IsReplyTooLarge(const std::string& error) { return error.starts_with("reply larger than "); }

void SetHttpTransport(HttpTransport* transport) {
    WebRequestRegistry::EnsureHooks();
    auto& r = WebRequestRegistry::Instance();
    if (transport == r.installed) return;
    // PollAll asks only the current transport, so requests left with the old one would never
    // finish. Passing null returns to the curl transport.
    r.AbortAll();
    r.installed = transport;
}

HttpTransport& CurrentHttpTransport() { return WebRequestRegistry::Instance().Current(); }

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(Token{}, "GET", std::move(url), Bytes{});
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, Bytes body) {
    return std::make_shared<WebRequest>(Token{}, "PUT", std::move(url), std::move(body));
}

WebRequest::WebRequest(Token, std::string method, std::string url, Bytes body) {
    // Done at construction, so the polling hook is in place before any request can be sent.
    WebRequestRegistry::EnsureHooks();
    m_info.method = std::move(method);
    m_info.url = std::move(url);
    m_info.body = std::move(body);
}

WebRequest::~WebRequest() {
    // The pointer is set only while in flight; a request never sent or already finished has
    // nothing to undo.
    if (!m_transport) return;
    WebRequestRegistry::Instance().inFlight.erase(m_info.id);
    m_transport->Abort(m_info.id);
}

void WebRequest::SetHeader(std::string name, std::string value) {
    if (m_sent || m_done) {
        Debug::LogWarning("WebRequest: header " + name + " set after Send is ignored");
        return;
    }
    // A name with ':' or a line break in either part would forge other headers.
    if (name.empty() || name.find_first_of(":\r\n") != std::string::npos ||
        value.find_first_of("\r\n") != std::string::npos) {
        Debug::LogWarning("WebRequest: invalid header " + name + " ignored");
        return;
    }
    for (auto& [n, v] : m_info.headers) {
        // The first spelling of the name is kept: setting "Accept" and then "accept" leaves one
        // header "Accept" with the second value.
        if (SameName(n, name)) {
            v = std::move(value);
            return;
        }
    }
    m_info.headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::Send() {
    if (m_sent || m_done) {
        Debug::LogWarning("WebRequest: Send called again for " + LoggedUrl(m_info.url));
        return;
    }
    auto& r = WebRequestRegistry::Instance();
    m_sent = true;
    m_info.id = ++r.nextId;
    // Negative limits become 0. The public fields are copied here, so changing them after Send has
    // no effect on this request.
    m_info.timeoutSeconds = std::max(0.0, timeoutSeconds);
    m_info.connectTimeoutSeconds = std::max(0.0, connectTimeoutSeconds);
    m_info.lowSpeedBytes = lowSpeedBytes;
    m_info.lowSpeedSeconds = std::max(0.0, lowSpeedSeconds);
    // The default is 16 << 20, or 16777216 bytes.
    m_info.maxBodyBytes = maxBodyBytes > 0 ? maxBodyBytes : kDefaultMaxBodyBytes;
    m_transport = &r.Current();
    r.inFlight[m_info.id] = this;
    m_transport->Start(m_info);
}

void WebRequest::Abort() {
    if (m_done) return;
    if (m_transport) {
        WebRequestRegistry::Instance().inFlight.erase(m_info.id);
        m_transport->Abort(m_info.id);
    }
    // A request aborted before Send also counts as sent, so a later Send only warns. Its outcome
    // carries id 0.
    m_sent = true;
    Finish(Aborted(m_info.id));
}

void WebRequest::SetBodyFile(std::string path) {
    if (m_sent || m_done) {
        Debug::LogWarning("WebRequest: body file set after Send is ignored");
        return;
    }
    m_info.bodyFile = std::move(path);
}

// The one place where a request becomes done. The size limit is checked first, then the body file
// is written, and either can still turn a reply into a failure, so the result fields are set last.
void WebRequest::Finish(HttpOutcome outcome) {
    if (!outcome.transportFailure) {
        // Transports that do not bound the body themselves are held to it here.
        const uint64_t size = outcome.bodyInFile ? outcome.bodyBytes : outcome.body.size();
        // With a limit of 100, a body of 100 bytes passes and one of 101 becomes a failure.
        if (size > m_info.maxBodyBytes) {
            outcome = Failed(outcome.id, ReplyTooLarge(m_info.maxBodyBytes));
        } else if (!m_info.bodyFile.empty() && !outcome.bodyInFile) {
            if (std::string error = WriteBodyFile(m_info.bodyFile, outcome.body); !error.empty()) {
                outcome = Failed(outcome.id, std::move(error));
                outcome.bodyFileFailed = true;
            } else {
                // The size is taken before the body is cleared; downloadedBytes reports it once
                // the request is done.
                outcome.bodyBytes = outcome.body.size();
                outcome.body.clear();
                outcome.bodyInFile = true;
            }
        } else if (!outcome.bodyInFile) {
            outcome.bodyBytes = outcome.body.size();
        }
    }
    if (outcome.transportFailure) {
        // Applies to every failure, aborts included, so no partial body stays at the path.
        if (!m_info.bodyFile.empty()) ::unlink(m_info.bodyFile.c_str());
        if (IsReplyTooLarge(outcome.error))
            Debug::LogWarning("WebRequest: " + LoggedUrl(m_info.url) + " refused: " + outcome.error);
    }
    // Cleared so that the destructor and Abort no longer call the transport for this request.
    m_transport = nullptr;
    m_done = true;
    m_transportFailure = outcome.transportFailure;
    m_bodyFileFailure = outcome.transportFailure && outcome.bodyFileFailed;
    m_error = std::move(outcome.error);
    m_status = outcome.transportFailure ? 0 : outcome.status;
    m_body = outcome.transportFailure ? Bytes{} : std::move(outcome.body);
    m_bodyBytes = outcome.transportFailure ? 0 : outcome.bodyBytes;
}

float WebRequest::downloadProgress() const {
    // Also 1 after a failure: it says the exchange is over, not that it succeeded.
    if (m_done) return 1.0f;
    if (!m_transport) return 0.0f;
    HttpProgress p = m_transport->Progress(m_info.id);
    if (p.expectedBytes <= 0) return 0.0f;
    // 25 of 100 bytes give 0.25; the cap holds the value at 1 if more arrives than was announced.
    return std::min(1.0f, static_cast<float>(static_cast<double>(p.downloadedBytes) / p.expectedBytes));
}

uint64_t WebRequest::downloadedBytes() const {
    if (m_done) return m_bodyBytes;
    return m_transport ? m_transport->Progress(m_info.id).downloadedBytes : 0;
}

void WebRequest::PollAll() {
    auto& r = WebRequestRegistry::Instance();
    // Leaving early also avoids creating the curl transport when nothing was sent.
    if (r.inFlight.empty()) return;
    std::vector<HttpOutcome> finished;
    HttpTransport& transport = r.Current();
    Guarded("http poll", [&] { transport.Poll(finished); });
    // Ids grow with each Send, so sorting by them gives the send order whatever order the
    // transport reports.
    std::sort(finished.begin(), finished.end(),
              [](const HttpOutcome& a, const HttpOutcome& b) { return a.id < b.id; });
    for (auto& outcome : finished) {
        auto it = r.inFlight.find(outcome.id);
        // The request was aborted or destroyed in the meantime, so its outcome is ignored.
        if (it == r.inFlight.end()) continue;
        WebRequest* request = it->second;
        // Removed before Finish, so a finished request is no longer counted as in flight.
        r.inFlight.erase(it);
        request->Finish(std::move(outcome));
    }
}

size_t WebRequest::InFlightCount() { return WebRequestRegistry::Instance().inFlight.size(); }

}  // namespace engine
