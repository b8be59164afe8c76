/*
 * Finds an asset by trying sources in a fixed order: registered assets, templates, cached loader
 * results, then the loaders themselves. The typed functions in the header all end in LoadRaw,
 * which works on untyped pointers, so the type in the key is what makes their casts back valid.
 * Only loader results enter the cache.
 */
#include "engine/Resources.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/World.h"

namespace engine {

namespace {

using Key = std::pair<std::string, std::type_index>;

struct State {
    std::map<Key, std::shared_ptr<void>> registered;
    std::map<Key, std::shared_ptr<void>> cache;
    std::map<std::type_index, std::vector<Resources::Loader>> loaders;
    std::set<Key> warned;  // misses already said
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void Resources::RegisterRaw(std::string path, std::type_index type, std::shared_ptr<void> asset) {
    S().registered[{std::move(path), type}] = std::move(asset);
}

std::shared_ptr<void> Resources::LoadRaw(std::string_view path, std::type_index type, const char* typeName,
                                         Miss miss) {
    if (!IsSafePath(path)) {
        Debug::LogWarning("Resources.Load: refused path \"" + std::string(path) + "\"");
        return nullptr;
    }
    Key key{std::string(path), type};
    State& s = S();
    // Checked before the cache, so an asset registered later wins over a loader's earlier result.
    if (auto it = s.registered.find(key); it != s.registered.end()) return it->second;
    // The untyped pointer cannot carry const; LoadTemplate puts it back.
    if (type == std::type_index(typeid(Template)))
        if (auto tpl = Templates::Find(path)) return std::const_pointer_cast<Template>(tpl);
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    if (auto it = s.loaders.find(type); it != s.loaders.end()) {
        // A copy, because a loader may itself add loaders and so reallocate the vector being
        // walked.
        auto loaders = it->second;
        for (auto l = loaders.rbegin(); l != loaders.rend(); ++l) {
            std::shared_ptr<void> found;
            Guarded("Resources.Load " + key.first, [&] { found = (*l)(key.first); });
            // A null result is not cached, so the next request asks the loaders again.
            if (found) {
                s.cache[key] = found;
                return found;
            }
        }
    }
    const bool warn =
        miss == Miss::Warn || (miss == Miss::WarnForPicture && type == std::type_index(typeid(Sprite)));
    // The key is recorded only when a warning is due, so a quiet Probe does not silence a later
    // Load.
    if (warn && s.warned.insert(key).second)
        Debug::LogWarning("Resources.Load: no " + detail::World::Demangle(typeName) + " at \"" + key.first +
                          "\"");
    return nullptr;
}

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) {
    return std::static_pointer_cast<const Template>(
        LoadRaw(path, std::type_index(typeid(Template)), typeid(Template).name(), Miss::Warn));
}

void Resources::AddLoaderRaw(std::type_index type, Loader load) {
    S().loaders[type].push_back(std::move(load));
}

void Resources::UnloadUnusedAssets() {
    // A count of 1 means the cache holds the last reference.
    std::erase_if(S().cache, [](auto& entry) { return entry.second.use_count() == 1; });
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    if (path.size() >= 2 && path[1] == ':') return false;
    size_t start = 0;
    // Whole segments are compared: "a/../b" is refused, "a..b" passes. After a trailing slash
    // start equals the size, giving one empty segment before the loop ends.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (path.substr(start, slash - start) == "..") return false;
        start = slash + 1;
    }
    return true;
}

// Forgetting the warned keys lets the same misses be reported again.
void Resources::Reset() {
    S().registered.clear();
    S().cache.clear();
    S().warned.clear();
}

}  // namespace engine
