/*
 * Connects folders on disk to Resources::Load. AddFolder installs the loaders on its first call
 * and records the folder; each later load goes through Locate, which searches the folder list as
 * it stands at that moment. Reset empties that list but leaves the loaders in place, so they find
 * nothing until a folder is added again.
 */
#include "engine/ImageFiles.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Resources.h"
#include "engine/Shutdown.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::vector<std::string>& Folders() {
    static std::vector<std::string> folders;
    return folders;
}

constexpr std::string_view kAtlasPrefix = "SpriteAtlas/";

// The first "<folder>/<path><suffix>" that exists, newest folder first; empty when none.
std::string Locate(const std::string& path, std::string_view suffix, bool wantFolder) {
    // A path that IsSafePath refuses counts as not found, before the disk is asked.
    if (!Resources::IsSafePath(path)) return {};
    const auto& folders = Folders();
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
        fs::path candidate = fs::path(*it) / (path + std::string(suffix));
        // The error_code overloads make a failed file query count as not found instead of
        // throwing.
        std::error_code ec;
        if (wantFolder ? fs::is_directory(candidate, ec) : fs::is_regular_file(candidate, ec))
            return candidate.string();
    }
    return {};
}

void InstallLoaders() {
    // The initialiser of a local static runs once, so further folders do not register the loaders
    // or the shutdown hook again.
    static const bool installed = [] {
        Resources::AddLoader<Texture2D>([](const std::string& path) -> std::shared_ptr<Texture2D> {
            std::string file = Locate(path, ".png", false);
            if (file.empty()) return nullptr;
            auto texture = Texture2D::FromPngFile(file);
            // The name is the last path part: "icons/star" gives "star".
            if (texture) texture->SetName(fs::path(path).filename().string());
            return texture;
        });
        Resources::AddLoader<Sprite>([](const std::string& path) -> std::shared_ptr<Sprite> {
            std::string file = Locate(path, ".png", false);
            return file.empty() ? nullptr : Sprite::FromPngFile(file);
        });
        Resources::AddLoader<SpriteAtlas>([](const std::string& path) -> std::shared_ptr<SpriteAtlas> {
            if (!path.starts_with(kAtlasPrefix)) return nullptr;
            std::string dir = Locate(path, "", true);
            // The folder is located with the prefix, but the atlas gets the name without it:
            // "SpriteAtlas/ui" gives "ui".
            return dir.empty() ? nullptr : SpriteAtlas::FromFolder(dir, path.substr(kAtlasPrefix.size()));
        });
        RegisterShutdownHook([] { ImageFiles::Reset(); });
        return true;
    }();
    (void)installed;
}

}  // namespace

void ImageFiles::AddFolder(std::string resourcesDir) {
    InstallLoaders();
    auto& folders = Folders();
    // Removing an equal entry first means adding a folder again makes it the newest instead of
    // listing it twice.
    std::erase(folders, resourcesDir);
    folders.push_back(std::move(resourcesDir));
}

void ImageFiles::Reset() { Folders().clear(); }

}  // namespace engine
