#include "engine/SettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <mutex>
#include <stop_token>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <variant>

#include "engine/DamagedFile.h"
#include "engine/Debug.h"
#include "engine/Shutdown.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

struct DbClose {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalize {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using Db = std::unique_ptr<sqlite3, DbClose>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

// Another connection holding the write lock is waited for only briefly: a frame must not stall on it.
constexpr int kBusyTimeoutMs = 50;

// The value column has no declared type, so each value keeps its storage class, which tells the kinds
// apart: INTEGER is an int, REAL a float, TEXT a text.
// synchronous=NORMAL in WAL mode: a commit appends to the log without waiting for the disk. A killed
// run keeps every committed write (it is in the system's cache); a power cut may lose the last writes
// but never corrupts the file. Only checkpoints sync, and they run on the store's own thread, so the
// automatic checkpoint in the committing call is off.
constexpr const char* kSchema =
    "PRAGMA synchronous=NORMAL;"
    "PRAGMA wal_autocheckpoint=0;"
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value);";

// Log pages after which the checkpoint thread copies the log into the file (about 1 MB).
constexpr int kCheckpointPages = 256;

std::string ErrorOf(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

Stmt Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return nullptr;
    return Stmt(st);
}

void BindText(sqlite3_stmt* st, int index, const std::string& text) {
    sqlite3_bind_text(st, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* st, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, index));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(st, index))) : std::string();
}

// journal_mode answers with the mode in effect, which stays "memory" or "delete" where WAL is refused.
bool EnableWal(sqlite3* db) {
    Stmt st = Prepare(db, "PRAGMA journal_mode=WAL");
    return st && sqlite3_step(st.get()) == SQLITE_ROW && ColumnText(st.get(), 0) == "wal";
}

// Copies the write-ahead log into the database file on a thread of its own, with its own connection,
// whenever the main connection's log has grown past kCheckpointPages. Passive: it never blocks a writer.
class Checkpointer {
public:
    explicit Checkpointer(std::string path) : m_path(std::move(path)) {
        m_thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    void Request() {
        {
            std::lock_guard guard(m_lock);
            m_requested = true;
        }
        m_wake.notify_one();
    }

    // sqlite3_wal_hook's callback, after each commit on the main connection.
    static int OnCommit(void* self, sqlite3*, const char*, int pages) {
        if (pages >= kCheckpointPages) static_cast<Checkpointer*>(self)->Request();
        return SQLITE_OK;
    }

private:
    void Run(std::stop_token stop) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(m_path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        Db db(raw);
        if (rc != SQLITE_OK) {
            Debug::LogWarning("SettingsStore: no checkpoint connection to " + m_path + ": " + ErrorOf(raw));
            return;
        }
        for (;;) {
            {
                std::unique_lock guard(m_lock);
                if (!m_wake.wait(guard, stop, [&] { return m_requested; })) return;
                m_requested = false;
            }
            const int result =
                sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            if (result != SQLITE_OK && result != SQLITE_BUSY) {
                Debug::LogWarning("SettingsStore: checkpoint of " + m_path + " failed: " + ErrorOf(db.get()));
            }
        }
    }

    std::string m_path;
    std::mutex m_lock;
    std::condition_variable_any m_wake;
    bool m_requested = false;
    std::jthread m_thread;  // last: stopped and joined first
};

}  // namespace

struct SettingsStore::Impl {
    std::unordered_map<std::string, Value> values;
    Db db;
    std::unique_ptr<Checkpointer> checkpointer;  // after db: stopped before the main connection closes
    std::string path;
    int saveCount = 0;

    // Opens (creating) the file and reads every entry; null with an error logged on failure. A file that
    // fails its integrity check is moved aside with a warning and a fresh one takes its place.
    static std::unique_ptr<Impl> Open(const std::string& path) {
        std::error_code ec;
        const auto folder = std::filesystem::path(path).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
        if (ec) return Fail(path, ec.message());

        std::string why;
        if (IsTruncated(path)) {
            why = "it is empty";
        } else {
            Attempt first = TryOpen(path);
            if (first.impl || !first.damaged) return std::move(first.impl);
            why = first.error;
        }
        // Moved with its journal files: a fresh database must not pick up the old write-ahead log.
        std::string error;
        const std::string aside = DamagedFile::MoveAside({path, path + "-wal", path + "-shm"}, error);
        if (aside.empty()) return Fail(path, "it is damaged (" + why + ") and " + error);
        Debug::LogWarning("SettingsStore: " + path + " is damaged (" + why + "); it is kept as " + aside +
                          " and a fresh store is made");
        Attempt fresh = TryOpen(path);
        if (!fresh.impl && fresh.damaged) Fail(path, fresh.error);
        return std::move(fresh.impl);
    }

    static std::nullptr_t Fail(const std::string& path, const std::string& why) {
        Debug::LogError("SettingsStore: cannot open " + path + ": " + why);
        return nullptr;
    }

    // SQLite reads a zero-byte file as an empty database; this store never leaves one behind (the
    // write-ahead mode is recorded in the header at once), so an empty file lost what it held.
    static bool IsTruncated(const std::string& path) {
        std::error_code ec;
        return std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 && !ec;
    }

    // The file holds the user's name and e-mail: it is made the user's alone before SQLite creates it
    // (its journal files take the same mode).
    static bool CreateOwnerOnly(const std::string& path, std::string& error) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) return true;
            error = std::strerror(errno);
            return false;
        }
        const bool ok = ::fchmod(fd, 0600) == 0;
        if (!ok) error = std::strerror(errno);
        ::close(fd);
        return ok;
    }

    struct Attempt {
        std::unique_ptr<Impl> impl;
        bool damaged = false;  // the file is no sound database: moving it aside is the cure
        std::string error;
    };

    static Attempt TryOpen(const std::string& path) {
        Attempt a;
        // Damage shows as SQLITE_CORRUPT or SQLITE_NOTADB; anything else (a lock, a full disk, no access)
        // may pass and leaves the file alone.
        auto fail = [&](sqlite3* db, std::string why) {
            const int code = db ? sqlite3_errcode(db) & 0xFF : SQLITE_NOMEM;
            a.damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
            a.error = std::move(why);
            if (!a.damaged) Fail(path, a.error);
            a.impl.reset();
            return std::move(a);
        };
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            std::string error;
            if (!CreateOwnerOnly(path, error)) return fail(nullptr, error);
        }
        a.impl = std::make_unique<Impl>();
        Impl& impl = *a.impl;
        impl.path = path;
        sqlite3* raw = nullptr;
        const int rc =
            sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        impl.db.reset(raw);
        if (rc != SQLITE_OK) return fail(raw, ErrorOf(raw));
        sqlite3_busy_timeout(raw, kBusyTimeoutMs);
        std::string answer;
        if (!QuickCheck(raw, answer)) return fail(raw, ErrorOf(raw));
        if (answer != "ok") {
            a.impl.reset();
            a.damaged = true;
            a.error = "integrity check: " + answer;
            return a;
        }
        if (!EnableWal(raw)) return fail(raw, "write-ahead log unavailable: " + ErrorOf(raw));
        if (sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
            return fail(raw, ErrorOf(raw));

        Stmt st = Prepare(raw, "SELECT key, value FROM settings");
        if (!st) return fail(raw, ErrorOf(raw));
        int rcStep;
        while ((rcStep = sqlite3_step(st.get())) == SQLITE_ROW) {
            std::string key = ColumnText(st.get(), 0);
            switch (sqlite3_column_type(st.get(), 1)) {
                case SQLITE_INTEGER:
                    impl.values[key] = static_cast<int>(sqlite3_column_int64(st.get(), 1));
                    break;
                case SQLITE_FLOAT: {
                    // A finite value past the float range is none this store wrote (and no float).
                    const double value = sqlite3_column_double(st.get(), 1);
                    if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max()) break;
                    impl.values[key] = static_cast<float>(value);
                    break;
                }
                case SQLITE_TEXT:
                    impl.values[key] = ColumnText(st.get(), 1);
                    break;
                default:
                    break;  // nothing this store writes
            }
        }
        if (rcStep != SQLITE_DONE) return fail(raw, ErrorOf(raw));
        impl.checkpointer = std::make_unique<Checkpointer>(path);
        sqlite3_wal_hook(raw, &Checkpointer::OnCommit, impl.checkpointer.get());
        return a;
    }

    // quick_check reads every page (the store is small); its first answer is "ok" or names the damage.
    static bool QuickCheck(sqlite3* db, std::string& answer) {
        Stmt st = Prepare(db, "PRAGMA quick_check");
        if (!st || sqlite3_step(st.get()) != SQLITE_ROW) return false;
        answer = ColumnText(st.get(), 0);
        std::replace(answer.begin(), answer.end(), '\n', ' ');  // one log line
        return true;
    }

    // Runs one statement; outside a transaction it is committed when it returns. Logs a failure.
    void Write(const std::string& what, const char* sql, const std::function<void(sqlite3_stmt*)>& bind) {
        if (!db) return;
        Stmt st = Prepare(db.get(), sql);
        if (st) {
            bind(st.get());
            if (sqlite3_step(st.get()) == SQLITE_DONE) return;
        }
        Debug::LogError("SettingsStore: could not " + what + " in " + path + ": " + ErrorOf(db.get()));
    }

    void Store(const std::string& key, Value value) {
        Write("write \"" + key + "\"", "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)",
              [&](sqlite3_stmt* st) {
                  BindText(st, 1, key);
                  if (const int* i = std::get_if<int>(&value)) {
                      sqlite3_bind_int(st, 2, *i);
                  } else if (const float* f = std::get_if<float>(&value)) {
                      sqlite3_bind_double(st, 2, *f);
                  } else {
                      BindText(st, 2, std::get<std::string>(value));
                  }
              });
        values[key] = std::move(value);
    }

    template <class T>
    const T* Find(const std::string& key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : std::get_if<T>(&it->second);
    }
};

SettingsStore::SettingsStore() : m_impl(std::make_unique<Impl>()) {}
SettingsStore::~SettingsStore() = default;

SettingsStore& SettingsStore::Current() {
    static SettingsStore store = [] {
        RegisterShutdownHook([] { SettingsStore::OpenInMemory(); });
        return SettingsStore();
    }();
    return store;
}

bool SettingsStore::OpenFile(const std::string& path) {
    SettingsStore& store = Current();
    auto impl = Impl::Open(path);
    if (!impl) return false;
    store.m_impl = std::move(impl);
    return true;
}

void SettingsStore::OpenInMemory() { Current().m_impl = std::make_unique<Impl>(); }

int SettingsStore::GetInt(const std::string& key, int def) const {
    const int* v = m_impl->Find<int>(key);
    return v ? *v : def;
}

void SettingsStore::SetInt(const std::string& key, int value) { m_impl->Store(key, value); }

float SettingsStore::GetFloat(const std::string& key, float def) const {
    const float* v = m_impl->Find<float>(key);
    return v ? *v : def;
}

void SettingsStore::SetFloat(const std::string& key, float value) { m_impl->Store(key, value); }

std::string SettingsStore::GetString(const std::string& key, const std::string& def) const {
    const std::string* v = m_impl->Find<std::string>(key);
    return v ? *v : def;
}

void SettingsStore::SetString(const std::string& key, const std::string& value) { m_impl->Store(key, value); }

bool SettingsStore::HasKey(const std::string& key) const { return m_impl->values.count(key) != 0; }

void SettingsStore::DeleteKey(const std::string& key) {
    m_impl->values.erase(key);
    m_impl->Write("delete \"" + key + "\"", "DELETE FROM settings WHERE key = ?1",
                  [&](sqlite3_stmt* st) { BindText(st, 1, key); });
}

void SettingsStore::DeleteAll() {
    m_impl->values.clear();
    m_impl->Write("delete every entry", "DELETE FROM settings", [](sqlite3_stmt*) {});
}

void SettingsStore::Save() { ++m_impl->saveCount; }

int SettingsStore::saveCount() const { return m_impl->saveCount; }

const std::string& SettingsStore::path() const { return m_impl->path; }

}  // namespace engine
