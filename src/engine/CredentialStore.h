#pragma once
// Protected storage for secrets (the login password). Backends: the desktop's Secret Service when one
// answers on the session bus; else a file in a 0700 folder, readable only by the user (0600), sealed with
// libsodium's secretbox under a random key kept in a second 0600 file beside it; in memory for tests
// (the default). Values never reach the log. Main thread only.
#include <optional>
#include <string>

namespace engine {

class CredentialStore {
public:
    static std::optional<std::string> Get(const std::string& name);
    // False (error logged) when the value could not be persisted; it is still kept for this run.
    static bool Set(const std::string& name, const std::string& value);
    static void Delete(const std::string& name);

    // The app: the Secret Service when one answers within a short probe, else the sealed file in folder.
    static void UseDevice(const std::string& folder);
    // The sealed file "credentials.sealed" (key in "credentials.key") in folder, created 0700 as needed.
    // A damaged or changed file reads as empty, with a warning.
    static void UseFile(const std::string& folder);
    // A fresh, empty in-memory store (the default; the shutdown reset comes back to it).
    static void UseInMemory();

    // "memory", "file" or "secret-service".
    static const char* backendName();
};

}  // namespace engine
