/*
 * Stands in for the HTTP transport: Start records a request, an answer becomes an outcome in the
 * ready list, and Poll hands that list to the engine. Answers given by index, by predicate or from
 * the queue all pass through Answer, which lets each request be answered once. Requests are never
 * removed, so an index stays valid for the object's lifetime.
 */
#include "engine/testing/ScriptedHttp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "engine/WebRequest.h"

namespace engine::testing {

namespace {
// Ignores case; names of different lengths are never equal.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
    });
}

// The id stays unset here; Answer fills it in from the request.
HttpOutcome ReplyOutcome(int status, Bytes body) {
    HttpOutcome o;
    o.status = status;
    o.body = std::move(body);
    return o;
}

HttpOutcome FailOutcome(std::string error) {
    HttpOutcome o;
    o.transportFailure = true;
    o.error = std::move(error);
    return o;
}

Bytes ToBytes(std::string_view s) { return Bytes(s.begin(), s.end()); }
}  // namespace

// Returns the first match when a header is repeated.
std::string ScriptedHttp::Request::header(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (SameName(n, name)) return v;
    return {};
}

bool ScriptedHttp::Request::hasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& h) { return SameName(h.first, name); });
}

// Installs a pointer to this object, which the destructor takes out again if it is still the
// current transport.
ScriptedHttp::ScriptedHttp() { SetHttpTransport(this); }

ScriptedHttp::~ScriptedHttp() {
    // Engine shutdown may already have put the curl transport back.
    if (&CurrentHttpTransport() == this) SetHttpTransport(nullptr);
}

// The reference points into a vector that grows in Start, so do not hold it across a new request.
// A bad index fails the test but still returns an empty request, so the test can run on.
const ScriptedHttp::Request& ScriptedHttp::At(size_t index) const {
    if (index >= m_requests.size()) {
        ADD_FAILURE() << "ScriptedHttp: no request " << index << " (" << m_requests.size() << " recorded)";
        static const Request none;
        return none;
    }
    return m_requests[index];
}

std::vector<size_t> ScriptedHttp::Pending() const {
    std::vector<size_t> out;
    for (size_t i = 0; i < m_requests.size(); ++i)
        if (!m_requests[i].answered) out.push_back(i);
    return out;
}

bool ScriptedHttp::Answer(size_t index, HttpOutcome outcome) {
    if (index >= m_requests.size()) {
        ADD_FAILURE() << "ScriptedHttp: no request " << index << " (" << m_requests.size() << " recorded)";
        return false;
    }
    Request& r = m_requests[index];
    // Aborted requests are marked answered as well, so a late reply to one ends up here.
    if (r.answered) {
        ADD_FAILURE() << "ScriptedHttp: request " << index << " (" << r.method << " " << r.url
                      << ") was already answered" << (r.aborted ? " (aborted)" : "");
        return false;
    }
    r.answered = true;
    outcome.id = r.id;
    // Nothing completes yet; the outcome waits for the next Poll.
    m_ready.push_back(std::move(outcome));
    return true;
}

void ScriptedHttp::Reply(size_t index, int status, std::string_view body) {
    Reply(index, status, ToBytes(body));
}

// The result can be dropped because Answer has already reported any failure.
void ScriptedHttp::Reply(size_t index, int status, Bytes body) {
    Answer(index, ReplyOutcome(status, std::move(body)));
}

void ScriptedHttp::Fail(size_t index, std::string error) { Answer(index, FailOutcome(std::move(error))); }

// Takes matches in send order, so repeated calls with the same predicate answer successive
// requests: with 0 and 1 both open, the first call answers 0 and the second answers 1.
bool ScriptedHttp::Reply(const Predicate& pred, int status, std::string_view body) {
    for (size_t i = 0; i < m_requests.size(); ++i)
        if (!m_requests[i].answered && pred(m_requests[i]))
            return Answer(i, ReplyOutcome(status, ToBytes(body)));
    ADD_FAILURE() << "ScriptedHttp: no unanswered request matches";
    return false;
}

bool ScriptedHttp::Fail(const Predicate& pred, std::string error) {
    for (size_t i = 0; i < m_requests.size(); ++i)
        if (!m_requests[i].answered && pred(m_requests[i])) return Answer(i, FailOutcome(std::move(error)));
    ADD_FAILURE() << "ScriptedHttp: no unanswered request matches";
    return false;
}

void ScriptedHttp::QueueReply(std::string urlPrefix, int status, std::string_view body, int times) {
    // A negative count becomes 0, which means unlimited.
    m_queued.push_back({std::move(urlPrefix), ReplyOutcome(status, ToBytes(body)), std::max(0, times)});
}

void ScriptedHttp::QueueFail(std::string urlPrefix, std::string error, int times) {
    m_queued.push_back({std::move(urlPrefix), FailOutcome(std::move(error)), std::max(0, times)});
}

void ScriptedHttp::Start(const HttpRequestInfo& info) {
    Request r;
    r.id = info.id;
    r.method = info.method;
    r.url = info.url;
    r.headers = info.headers;
    r.body = info.body;
    r.timeoutSeconds = info.timeoutSeconds;
    // Recorded before the queue is searched, because Answer below refers to the request by its
    // index, the last one.
    m_requests.push_back(std::move(r));

    // Queue order decides, not prefix length: an entry for "x/" queued before one for "x/y" takes
    // requests for both until it is used up.
    auto it = std::find_if(m_queued.begin(), m_queued.end(),
                           [&](const Queued& q) { return info.url.starts_with(q.prefix); });
    if (it == m_queued.end()) return;
    // Copied, since the entry may serve again or be erased on the next line.
    HttpOutcome outcome = it->outcome;
    // With times 2, the first use leaves 1 and the second reaches 0 and removes the entry. An
    // unlimited entry starts at 0, so it skips the decrement and stays.
    if (it->remaining > 0 && --it->remaining == 0) m_queued.erase(it);
    Answer(m_requests.size() - 1, std::move(outcome));
}

void ScriptedHttp::Poll(std::vector<HttpOutcome>& finished) {
    for (auto& o : m_ready) finished.push_back(std::move(o));
    // The outcomes were moved out, so the list is emptied to deliver each one once.
    m_ready.clear();
}

void ScriptedHttp::Abort(uint64_t id) {
    for (auto& r : m_requests) {
        if (r.id != id) continue;
        r.aborted = true;
        r.answered = true;
    }
    // Also drops an answer that was given but not yet polled, so an aborted request does not
    // complete afterwards.
    std::erase_if(m_ready, [id](const HttpOutcome& o) { return o.id == id; });
}

}  // namespace engine::testing
