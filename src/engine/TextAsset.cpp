/*
 * Looks a path up in a shared folder list under three suffixes and turns the first file that opens
 * into a TextAsset. AddFolder registers that lookup with Resources before it adds the folder,
 * along with a shutdown hook that empties the list again.
 */
#include "engine/TextAsset.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/FolderList.h"
#include "engine/Resources.h"
#include "engine/Shutdown.h"

namespace engine {

namespace {

FolderList& Folders() {
    static FolderList folders;
    return folders;
}

std::shared_ptr<TextAsset> ReadFile(const std::string& path) {
    for (const char* suffix : {".txt", ".json", ".bytes"}) {
        std::string file = Folders().Locate(path + suffix);
        if (file.empty()) continue;
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return std::make_shared<TextAsset>(std::filesystem::path(path).filename().string(), std::move(bytes));
    }
    return nullptr;
}

void InstallLoader() {
    // The static's initializer runs once, so repeated AddFolder calls still register one loader
    // and one hook.
    static const bool installed = [] {
        Resources::AddLoader<TextAsset>(ReadFile);
        RegisterShutdownHook([] { TextFiles::Reset(); });
        return true;
    }();
    (void)installed;
}

}  // namespace

void TextFiles::AddFolder(std::string resourcesDir) {
    InstallLoader();
    Folders().Add(std::move(resourcesDir));
}

void TextFiles::Reset() { Folders().Clear(); }

}  // namespace engine
