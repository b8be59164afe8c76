#pragma once
// Assets by path (no extension) and type. Sources: assets registered in code, then the loaders other
// modules add (files under the data folder, bundles). Results are cached by (path, type); another type
// at the same path counts as missing.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Template;

class Resources {
public:
    using Loader = std::function<std::shared_ptr<void>(const std::string& path)>;

    template <typename T>
    static void Register(std::string path, std::shared_ptr<T> asset) {
        RegisterRaw(std::move(path), std::type_index(typeid(T)), std::move(asset));
    }
    // Null when missing or unsafe (a warning, once for each path and type).
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(
            LoadRaw(path, std::type_index(typeid(T)), typeid(T).name(), Miss::Warn));
    }
    // The same for assets that may be missing: a miss is quiet, but for a picture (a Sprite), which a
    // screen then lacks (a warning, once for each path).
    template <typename T>
    static std::shared_ptr<T> TryLoad(std::string_view path) {
        return std::static_pointer_cast<T>(
            LoadRaw(path, std::type_index(typeid(T)), typeid(T).name(), Miss::WarnForPicture));
    }
    // Quiet on a miss: one step of a look-up that tries several places in turn (the look-up says when
    // all of them failed).
    template <typename T>
    static std::shared_ptr<T> Probe(std::string_view path) {
        return std::static_pointer_cast<T>(
            LoadRaw(path, std::type_index(typeid(T)), typeid(T).name(), Miss::Quiet));
    }
    // Null + warning when no template is registered at path.
    static std::shared_ptr<const Template> LoadTemplate(std::string_view path);

    // A loader asked for paths of type T not registered in code (newest loader first).
    template <typename T>
    static void AddLoader(std::function<std::shared_ptr<T>(const std::string& path)> load) {
        AddLoaderRaw(std::type_index(typeid(T)), [load = std::move(load)](const std::string& p) {
            return std::static_pointer_cast<void>(load(p));
        });
    }
    // Drops cached loader results nobody else holds.
    static void UnloadUnusedAssets();
    // False for "..", absolute paths, backslashes and empty paths.
    static bool IsSafePath(std::string_view path);
    // Drops registered assets and caches (loaders stay).
    static void Reset();

private:
    enum class Miss { Warn, WarnForPicture, Quiet };
    static void RegisterRaw(std::string path, std::type_index type, std::shared_ptr<void> asset);
    static std::shared_ptr<void> LoadRaw(std::string_view path, std::type_index type, const char* typeName,
                                         Miss miss);
    static void AddLoaderRaw(std::type_index type, Loader load);
};

}  // namespace engine
