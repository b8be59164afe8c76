#include "engine/SettingsStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <system_error>
#include <unordered_map>
#include <variant>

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
constexpr const char* kSchema =
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value);";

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

}  // namespace

struct SettingsStore::Impl {
    std::unordered_map<std::string, Value> values;
    Db db;
    std::string path;
    int saveCount = 0;

    // Opens (creating) the file and reads every entry; null with an error logged on failure.
    static std::unique_ptr<Impl> Open(const std::string& path) {
        auto fail = [&](const std::string& why) {
            Debug::LogError("SettingsStore: cannot open " + path + ": " + why);
            return nullptr;
        };
        std::error_code ec;
        const auto folder = std::filesystem::path(path).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
        if (ec) return fail(ec.message());

        auto impl = std::make_unique<Impl>();
        impl->path = path;
        sqlite3* raw = nullptr;
        const int rc =
            sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        impl->db.reset(raw);
        if (rc != SQLITE_OK) return fail(ErrorOf(raw));
        sqlite3_busy_timeout(raw, kBusyTimeoutMs);
        if (!EnableWal(raw)) return fail("write-ahead log unavailable: " + ErrorOf(raw));
        if (sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return fail(ErrorOf(raw));

        Stmt st = Prepare(raw, "SELECT key, value FROM settings");
        if (!st) return fail(ErrorOf(raw));
        int rcStep;
        while ((rcStep = sqlite3_step(st.get())) == SQLITE_ROW) {
            std::string key = ColumnText(st.get(), 0);
            switch (sqlite3_column_type(st.get(), 1)) {
                case SQLITE_INTEGER:
                    impl->values[key] = static_cast<int>(sqlite3_column_int64(st.get(), 1));
                    break;
                case SQLITE_FLOAT:
                    impl->values[key] = static_cast<float>(sqlite3_column_double(st.get(), 1));
                    break;
                case SQLITE_TEXT:
                    impl->values[key] = ColumnText(st.get(), 1);
                    break;
                default:
                    break;  // nothing this store writes
            }
        }
        if (rcStep != SQLITE_DONE) return fail(ErrorOf(raw));
        return impl;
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
