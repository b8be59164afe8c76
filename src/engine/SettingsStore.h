#pragma once
// Persistent key-value settings: 32-bit ints, floats and texts under text keys.
// The current store is in memory until the app opens a file; the file is SQLite in WAL mode and every
// write is committed at once, so a value survives the application being killed right after. A commit
// does not wait for the disk (synchronous=NORMAL): a power cut may lose the last writes, never corrupt
// the file; the log is copied into the file by a checkpoint thread of the store's own. Reads come
// from an in-memory copy, so a failed write (logged, never thrown) still leaves the value readable for
// this run. Main thread only.
#include <memory>
#include <string>

namespace engine {

class SettingsStore {
public:
    // The store in use; the same object for the whole run (opening a file swaps what is behind it).
    static SettingsStore& Current();
    // Makes the SQLite file at path (folders created as needed) the current store, loading what it holds.
    // On failure: false, an error logged, and the current store stays as it was.
    static bool OpenFile(const std::string& path);
    // Makes a fresh, empty in-memory store current (closing any open file).
    static void OpenInMemory();

    // A getter of another kind than the one stored gives the default, as does a missing key.
    int GetInt(const std::string& key, int def = 0) const;
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float def = 0) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& def = "") const;
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes are committed as they happen; Save only counts, so tests can check that callers save.
    void Save();
    int saveCount() const;

    // Path of the open file; empty when in memory.
    const std::string& path() const;

    ~SettingsStore();

private:
    struct Impl;
    SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
