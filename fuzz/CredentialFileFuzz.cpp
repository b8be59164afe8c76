// The credential file as found on disk: raw bytes in place of the sealed file (its framing and check),
// and bytes sealed under the key beside it, so the entry list inside is read as well. A store that
// opens answers every read; a damaged file is set aside, never written over.
#include <sodium.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/CredentialStore.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path folder = [] {
        engine::Debug::SetStderr(false);
        if (sodium_init() < 0) std::abort();
        return fs::path("/tmp/kestrow-fuzz-credentials-" + std::to_string(::getpid()));
    }();
    static const std::string key(crypto_secretbox_KEYBYTES, 'k');
    const std::string input = fuzzsupport::Text(data, size);

    // The file as it stands, then the same bytes as the sealed content.
    unsigned char nonce[crypto_secretbox_NONCEBYTES] = {};
    std::string sealed = "KCS1" + std::string(reinterpret_cast<const char*>(nonce), sizeof nonce);
    sealed.resize(sealed.size() + crypto_secretbox_MACBYTES + input.size());
    crypto_secretbox_easy(reinterpret_cast<unsigned char*>(sealed.data() + 4 + sizeof nonce),
                          reinterpret_cast<const unsigned char*>(input.data()), input.size(), nonce,
                          reinterpret_cast<const unsigned char*>(key.data()));
    for (const std::string* file : {&input, static_cast<const std::string*>(&sealed)}) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        Write(folder / "credentials.sealed", *file);
        Write(folder / "credentials.key", key);
        engine::CredentialStore::UseFile(folder.string());
        (void)engine::CredentialStore::Get("key_password");
        engine::CredentialStore::UseInMemory();
    }
    return 0;
}
