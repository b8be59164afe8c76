/*
 * Stores named secrets behind one replaceable backend: memory, a sealed file, or the desktop's
 * Secret Service. The public functions forward to whatever Current() holds, which is memory until
 * a Use function replaces it; values held by the old backend are not carried over. The file
 * backend loads its entries when constructed and rewrites the whole file on a change, while the
 * service backend asks the service and keeps in memory what it failed to store. When the stored
 * file cannot be read, values stay in memory for the run and Set returns false.
 */
#include "engine/CredentialStore.h"

#include <fcntl.h>
#include <libsecret/secret.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <system_error>

#include "engine/DamagedFile.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/Shutdown.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

class Backend {
public:
    virtual ~Backend() = default;
    virtual std::optional<std::string> Get(const std::string& name) = 0;
    // False means the value did not reach the backing store; the backends here still return it
    // from Get during this run.
    virtual bool Set(const std::string& name, const std::string& value) = 0;
    virtual void Delete(const std::string& name) = 0;
    virtual const char* Name() const = 0;
};

class MemoryBackend : public Backend {
public:
    std::optional<std::string> Get(const std::string& name) override {
        auto it = m_values.find(name);
        if (it == m_values.end()) return std::nullopt;
        return it->second;
    }
    bool Set(const std::string& name, const std::string& value) override {
        m_values[name] = value;
        return true;
    }
    void Delete(const std::string& name) override { m_values.erase(name); }
    const char* Name() const override { return "memory"; }

protected:
    std::map<std::string, std::string> m_values;
};

// ---- sealed file ----------------------------------------------------------------------------------------

// File layout: magic, nonce, secretbox(entries). Entries: per name, u32 length + bytes, then the same for
// the value; little-endian.
constexpr char kMagic[4] = {'K', 'C', 'S', '1'};
constexpr const char* kSealedName = "credentials.sealed";
constexpr const char* kKeyName = "credentials.key";

void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool GetU32(const std::string& in, size_t& pos, uint32_t& v) {
    // pos never passes the end, since it moves only after a length check, so the unsigned
    // subtraction cannot wrap.
    if (in.size() - pos < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(static_cast<unsigned char>(in[pos + i])) << (8 * i);
    pos += 4;
    return true;
}

bool GetChunk(const std::string& in, size_t& pos, std::string& out) {
    uint32_t len = 0;
    // The length is compared with what is left instead of added to pos, so a huge value cannot
    // overflow the test.
    if (!GetU32(in, pos, len) || in.size() - pos < len) return false;
    out.assign(in, pos, len);
    pos += len;
    return true;
}

// Wipes a buffer that held secrets before it is released.
struct Wiped {
    std::string bytes;
    ~Wiped() {
        if (!bytes.empty()) sodium_memzero(bytes.data(), bytes.size());
    }
};

// What reading a file gave: its bytes, nothing (it does not exist) or an error that may pass (a file
// that is locked, on a disk not mounted yet, a permission fixed later).
struct FileRead {
    enum Kind { Absent, Read, Failed } kind = Absent;
    Wiped data;
    std::string error;
};

FileRead ReadWhole(const fs::path& path) {
    FileRead r;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return r;  // no such file, or no such folder
        r.kind = FileRead::Failed;
        r.error = std::strerror(errno);
        return r;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.kind = FileRead::Failed;
            r.error = std::strerror(errno);
            break;
        }
        // Reaching the end is what makes a read count, so an empty file is Read with no bytes,
        // unlike Absent.
        if (n == 0) {
            r.kind = FileRead::Read;
            break;
        }
        r.data.bytes.append(buffer, static_cast<size_t>(n));
    }
    // The stack buffer held key or sealed bytes; sodium_memzero is not optimised away as a plain
    // memset could be.
    sodium_memzero(buffer, sizeof buffer);
    ::close(fd);
    return r;
}

// Folders and files of the store are the user's alone; wider modes are reported, not changed.
void WarnIfOpenToOthers(const fs::path& path, unsigned allowed) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return;
    const unsigned mode = st.st_mode & 07777;
    // Any group or other bit triggers the warning: 0750 & 077 is 050, while 0600 gives 0. The
    // allowed mode only appears in the message.
    if ((mode & 077) == 0) return;
    char octal[8];
    std::snprintf(octal, sizeof octal, "%04o", mode);
    char wanted[8];
    std::snprintf(wanted, sizeof wanted, "%04o", allowed);
    Debug::LogWarning("CredentialStore: " + path.string() + " is open to other users (mode " + octal +
                      "); it should be " + wanted);
}

class FileBackend : public MemoryBackend {
public:
    explicit FileBackend(fs::path folder) : m_folder(std::move(folder)) { Load(); }
    ~FileBackend() override {
        sodium_memzero(m_key, sizeof m_key);
        for (auto& [name, value] : m_values) sodium_memzero(value.data(), value.size());
    }

    bool Set(const std::string& name, const std::string& value) override {
        // Memory is updated first, so Get sees the new value even when writing fails.
        MemoryBackend::Set(name, value);
        return Persist();
    }
    void Delete(const std::string& name) override {
        if (m_values.erase(name) != 0) Persist();
    }
    const char* Name() const override { return "file"; }

private:
    fs::path SealedPath() const { return m_folder / kSealedName; }
    fs::path KeyPath() const { return m_folder / kKeyName; }

    // Ends in one of three states: entries loaded, an empty store that may be written, or an empty
    // store marked read-only.
    void Load() {
        WarnIfOpenToOthers(m_folder, 0700);
        WarnIfOpenToOthers(SealedPath(), 0600);
        WarnIfOpenToOthers(KeyPath(), 0600);
        const FileRead sealed = ReadWhole(SealedPath());
        if (sealed.kind == FileRead::Absent) return;  // nothing stored yet
        const FileRead key = ReadWhole(KeyPath());
        // A read error may pass (a permission fixed later, a disk not mounted yet): what is stored must
        // survive this run untouched.
        const bool sealedFailed = sealed.kind == FileRead::Failed;
        if (sealedFailed || key.kind == FileRead::Failed) {
            m_readOnly = true;
            Debug::LogWarning("CredentialStore: cannot read " +
                              (sealedFailed ? SealedPath() : KeyPath()).string() + " now (" +
                              (sealedFailed ? sealed.error : key.error) +
                              "); credentials are kept in memory for this run and nothing is written");
            return;
        }
        // A missing key or one of another length leaves m_hasKey false, which is handled like a
        // damaged file.
        if (key.kind == FileRead::Read && key.data.bytes.size() == sizeof m_key) {
            std::memcpy(m_key, key.data.bytes.data(), sizeof m_key);
            m_hasKey = true;
        }
        if (m_hasKey && Open(sealed.data.bytes)) return;
        // Open may have added some entries before it met a malformed one; they are dropped, and
        // the cleared flag makes the next write generate a key.
        m_values.clear();
        m_hasKey = false;
        // The pair is kept under one new name; the next write starts a fresh file with a fresh key.
        std::string error;
        // Both move together because the sealed file can be opened only with its own key.
        const std::string aside = DamagedFile::MoveAside({SealedPath(), KeyPath()}, error);
        // An empty name reports failure; the files may still be in place, so writing is blocked to
        // keep them.
        if (aside.empty()) {
            m_readOnly = true;
            Debug::LogWarning("CredentialStore: " + SealedPath().string() +
                              " is damaged or was changed and could not be moved aside (" + error +
                              "); credentials are kept in memory for this run and nothing is written");
            return;
        }
        Debug::LogWarning("CredentialStore: " + SealedPath().string() +
                          " is damaged or was changed; reading it as empty (the file is kept as " + aside +
                          ")");
    }

    bool Open(const std::string& file) {
        // 4 magic bytes plus a 24-byte nonce make 28; with the 16-byte tag, a file shorter than 44
        // bytes cannot be valid.
        const size_t head = sizeof kMagic + crypto_secretbox_NONCEBYTES;
        if (file.size() < head + crypto_secretbox_MACBYTES || file.compare(0, 4, kMagic, 4) != 0)
            return false;
        const auto* nonce = reinterpret_cast<const unsigned char*>(file.data() + sizeof kMagic);
        const auto* box = reinterpret_cast<const unsigned char*>(file.data() + head);
        const size_t boxLen = file.size() - head;
        Wiped plain{std::string(boxLen - crypto_secretbox_MACBYTES, '\0')};
        // The tag is checked before anything is decrypted, so a wrong key or a single changed byte
        // fails here.
        if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.bytes.data()), box, boxLen,
                                       nonce, m_key) != 0)
            return false;
        size_t pos = 0;
        while (pos < plain.bytes.size()) {
            std::string name, value;
            if (!GetChunk(plain.bytes, pos, name) || !GetChunk(plain.bytes, pos, value)) return false;
            m_values[std::move(name)] = std::move(value);
        }
        return true;
    }

    bool Persist() {
        if (m_readOnly) {
            Debug::LogError("CredentialStore: not writing " + SealedPath().string() +
                            ": it could not be read at start; the value is kept for this run only");
            return false;
        }
        std::string error;
        if (!PersistOrExplain(error)) {
            Debug::LogError("CredentialStore: could not write " + SealedPath().string() + ": " + error);
            return false;
        }
        return true;
    }

    // Prepares the folder, then the key, then the sealed file, so a sealed file is not written
    // before the key that opens it.
    bool PersistOrExplain(std::string& error) {
        std::error_code ec;
        // The error code is left unread: a parent that is still missing makes the mkdir below fail
        // and supply the reason.
        if (!m_folder.parent_path().empty()) fs::create_directories(m_folder.parent_path(), ec);
        if (::mkdir(m_folder.c_str(), 0700) != 0 && errno != EEXIST) {
            error = std::strerror(errno);
            return false;
        }
        // mkdir leaves an existing folder's mode alone and its own mode passes through the umask,
        // so the mode is set explicitly at each write.
        if (::chmod(m_folder.c_str(), 0700) != 0) {
            error = std::strerror(errno);
            return false;
        }
        // The flag is set after the key file is written; if that fails, the next attempt generates
        // another key.
        if (!m_hasKey) {
            crypto_secretbox_keygen(m_key);
            Wiped keyBytes{std::string(reinterpret_cast<const char*>(m_key), sizeof m_key)};
            if (!Files::WriteOwnerOnly(KeyPath().string(), keyBytes.bytes, error)) return false;
            m_hasKey = true;
        }
        Wiped plain;
        // The name "ab" with the value "xyz" takes 4 + 2 + 4 + 3 = 13 bytes.
        for (const auto& [name, value] : m_values) {
            PutU32(plain.bytes, static_cast<uint32_t>(name.size()));
            plain.bytes += name;
            PutU32(plain.bytes, static_cast<uint32_t>(value.size()));
            plain.bytes += value;
        }
        std::string file(kMagic, sizeof kMagic);
        unsigned char nonce[crypto_secretbox_NONCEBYTES];
        // The key is reused from write to write, so each one needs a fresh nonce; repeating one
        // under the same key would break the encryption. It is no secret and is stored in the
        // clear for Open.
        randombytes_buf(nonce, sizeof nonce);
        file.append(reinterpret_cast<const char*>(nonce), sizeof nonce);
        const size_t head = file.size();
        // Room for the tag and the ciphertext, which is as long as the plaintext: 13 bytes of
        // entries make a file of 28 + 16 + 13 = 57.
        file.resize(head + crypto_secretbox_MACBYTES + plain.bytes.size());
        crypto_secretbox_easy(reinterpret_cast<unsigned char*>(file.data() + head),
                              reinterpret_cast<const unsigned char*>(plain.bytes.data()), plain.bytes.size(),
                              nonce, m_key);
        return Files::WriteOwnerOnly(SealedPath().string(), file, error);
    }

    fs::path m_folder;
    unsigned char m_key[crypto_secretbox_KEYBYTES] = {};
    bool m_hasKey = false;
    bool m_readOnly = false;  // the stored file could not be read or set aside: never write over it
};

// ---- Secret Service -------------------------------------------------------------------------------------

// A session bus must exist before GIO is asked: without one it would try to launch a bus.
bool SessionBusPresent() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    // Without the variable, a bus socket in the runtime folder counts; a failed lookup is taken as
    // no bus.
    return runtime && *runtime && fs::exists(fs::path(runtime) / "bus", ec);
}

// True when a Secret Service owns its bus name now; asking only the bus daemon, for at most half a second,
// so neither a missing service nor one waiting to be activated holds up start-up.
bool SecretServiceAnswers() {
    if (!SessionBusPresent()) return false;
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        g_clear_error(&error);
        return false;
    }
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
        g_variant_new("(s)", "org.freedesktop.secrets"), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 500,
        nullptr, &error);
    // Stays FALSE when the call failed or timed out, so the caller falls back to the file.
    gboolean owned = FALSE;
    if (reply) {
        g_variant_get(reply, "(b)", &owned);
        g_variant_unref(reply);
    }
    g_clear_error(&error);
    g_object_unref(bus);
    return owned == TRUE;
}

const SecretSchema* Schema() {
    static const SecretSchema schema = [] {
        // Zeroed first, so the attribute list ends at the entry after "name". The static keeps the
        // schema alive for as long as libsecret may use the pointer.
        SecretSchema s{};
        s.name = "engine.Credential";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0].name = "name";
        s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return s;
    }();
    return &schema;
}

// Values that could not be stored stay in the memory layer for this run.
class SecretServiceBackend : public MemoryBackend {
public:
    std::optional<std::string> Get(const std::string& name) override {
        // A kept value comes from a Set that the service did not accept, so it goes before what
        // the service may still hold.
        if (auto kept = MemoryBackend::Get(name)) return kept;
        GError* error = nullptr;
        SecretValue* value =
            secret_password_lookup_binary_sync(Schema(), nullptr, &error, "name", name.c_str(), nullptr);
        Report(error, "read", name);
        if (!value) return std::nullopt;
        gsize length = 0;
        const gchar* bytes = secret_value_get(value, &length);
        // Copied with its length, so zero bytes inside survive, and before the unref that may free
        // the buffer.
        std::string result(bytes, length);
        secret_value_unref(value);
        return result;
    }
    bool Set(const std::string& name, const std::string& value) override {
        SecretValue* secret = secret_value_new(value.data(), static_cast<gssize>(value.size()), "text/plain");
        GError* error = nullptr;
        const std::string label = "Credential " + name;
        const gboolean stored =
            secret_password_store_binary_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret,
                                              nullptr, &error, "name", name.c_str(), nullptr);
        secret_value_unref(secret);
        Report(error, "store", name);
        if (stored) {
            // An older kept value must go, or Get would return it in place of the one just stored.
            MemoryBackend::Delete(name);
            return true;
        }
        MemoryBackend::Set(name, value);
        return false;
    }
    void Delete(const std::string& name) override {
        MemoryBackend::Delete(name);
        GError* error = nullptr;
        secret_password_clear_sync(Schema(), nullptr, &error, "name", name.c_str(), nullptr);
        Report(error, "delete", name);
    }
    const char* Name() const override { return "secret-service"; }

private:
    // Takes over the error and frees it; null means success and logs nothing.
    static void Report(GError* error, const char* what, const std::string& name) {
        if (!error) return;
        Debug::LogError("CredentialStore: could not " + std::string(what) + " \"" + name +
                        "\" in the Secret Service: " + error->message);
        g_error_free(error);
    }
};

// ---- current backend ------------------------------------------------------------------------------------

std::unique_ptr<Backend>& Current() {
    // Runs once, at first use. The shutdown hook swaps in an empty memory backend, which destroys
    // the one in use; for the file backend that wipes its key and values.
    static std::unique_ptr<Backend> backend = [] {
        RegisterShutdownHook([] { CredentialStore::UseInMemory(); });
        return std::make_unique<MemoryBackend>();
    }();
    return backend;
}

}  // namespace

std::optional<std::string> CredentialStore::Get(const std::string& name) { return Current()->Get(name); }

bool CredentialStore::Set(const std::string& name, const std::string& value) {
    return Current()->Set(name, value);
}

void CredentialStore::Delete(const std::string& name) { Current()->Delete(name); }

void CredentialStore::UseDevice(const std::string& folder) {
    // The service is probed once here; one that starts later is not picked up until the next call.
    if (SecretServiceAnswers()) {
        Current() = std::make_unique<SecretServiceBackend>();
        Debug::Log("CredentialStore: using the Secret Service");
        return;
    }
    UseFile(folder);
}

void CredentialStore::UseFile(const std::string& folder) {
    // sodium_init gives 1 when already initialised, so only a negative result is failure. It has
    // to run before the file backend uses encryption or random bytes.
    if (sodium_init() < 0) {
        Debug::LogError("CredentialStore: libsodium failed to start; keeping credentials in memory");
        UseInMemory();
        return;
    }
    Current() = std::make_unique<FileBackend>(folder);
}

void CredentialStore::UseInMemory() { Current() = std::make_unique<MemoryBackend>(); }

const char* CredentialStore::backendName() { return Current()->Name(); }

}  // namespace engine
