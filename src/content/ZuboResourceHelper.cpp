/*
 * Finds art and text by resource path, looking in the bundle BUNDLE_CAT_EX first and in the
 * built-in resources after it. BundleAssetName turns a path into the name asked of the bundle, and
 * GetPathPackCartEx supplies the newer spelling that the built-in search tries before the path as
 * given. Hits are logged while the cached debug flag is on. A path found nowhere logs an error
 * whatever the flag says, and the loader returns null or empty text.
 */
#include "content/ZuboResourceHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "content/AssetBundleManager.h"
#include "engine/Debug.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/Shutdown.h"
#include "engine/SkeletonData.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/TextAsset.h"
#include "engine/Texture2D.h"
#include "frame/settings/SettingManager.h"

namespace {

// Empty means that the setting has not been read yet, which differs from a stored false.
std::optional<bool>& LogFlag() {
    static std::optional<bool> flag;
    return flag;
}

std::string Replaced(const std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    size_t start = 0;
    // The search runs over the source text and resumes behind the match, so inserted text is not
    // scanned again. from must not be empty, or start would not advance.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start).append(to);
        start = at + from.size();
    }
    return out.append(text, start, std::string::npos);
}

void LogLine(const char* format, const std::string& path) {
    // Tested before formatting, so no message is built while logging is off, although Log repeats
    // the test.
    if (ZuboResourceHelper::LOG_LOAD_RESULT())
        ZuboResourceHelper::Log(fmt::format(fmt::runtime(format), path));
}

// The built-in steps of every loader: the newer path, then the path itself.
template <class T>
std::shared_ptr<T> BuiltIn(const std::string& path, const std::string& newer, const char* line) {
    // "a_PackCat/b" is tried as "a_PackCat2/b" and then as written. A path without that part gives
    // two equal places, so a miss is probed twice.
    for (const std::string& place : {newer, path}) {
        if (auto found = engine::Resources::Probe<T>(place)) {
            LogLine(line, place);
            return found;
        }
    }
    return nullptr;
}

}  // namespace

std::string ZuboResourceHelper::GetPathPackCartEx(const std::string& pathInput) {
    return Replaced(pathInput, "_PackCat/", "_PackCat2/");
}

std::string ZuboResourceHelper::BundleAssetName(const std::string& path, const std::string& suffix) {
    // The pack rewrite has to come before the lowering, as it matches "_PackCat/" by exact case.
    // "Skin_PackCat/Icon" with ".png" gives the lowered prefix followed by
    // "skin_packcat2/icon.png".
    std::string name = PATH_RES_PREFIX + GetPathPackCartEx(path) + suffix;
    // The unsigned char parameter keeps bytes above 127 from reaching std::tolower as negative
    // values, for which its behaviour is undefined.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

bool ZuboResourceHelper::LOG_LOAD_RESULT() {
    auto& flag = LogFlag();
    if (!flag) {
        // Static, so the hook is registered once even though Reset can empty the flag and bring
        // control here again.
        static const bool registered = [] {
            engine::RegisterShutdownHook(&ZuboResourceHelper::Reset);
            return true;
        }();
        (void)registered;
        // The value 1 alone turns logging on. The answer is kept, so a changed setting takes
        // effect after the next Reset.
        flag = SettingManager::LoadIntValue("key_debug_cat", 0) == 1;
    }
    return *flag;
}

void ZuboResourceHelper::Reset() { LogFlag().reset(); }

void ZuboResourceHelper::Log(const std::string& msg) {
    if (LOG_LOAD_RESULT()) engine::Debug::Log(msg);
}

// The bundle is asked for the newer spelling alone; the original one gets its chance in the
// built-in step.
std::shared_ptr<engine::Sprite> ZuboResourceHelper::LoadSpriteByPath(const std::string& path) {
    const std::string newer = GetPathPackCartEx(path);
    if (auto found =
            AssetBundleManager::GetInstance().LoadSprite(BUNDLE_CAT_EX, BundleAssetName(path, ".png"))) {
        LogLine("--- Load sprite success {0} in bundle cat ex", path);
        return found;
    }
    if (auto found = BuiltIn<engine::Sprite>(path, newer, "--- Load sprite success {0} in build-in"))
        return found;
    engine::Debug::LogError("ERROR: Not found sprite - " + path);
    return nullptr;
}

std::shared_ptr<engine::Texture2D> ZuboResourceHelper::LoadTextureByPath(const std::string& path) {
    const std::string newer = GetPathPackCartEx(path);
    if (auto found =
            AssetBundleManager::GetInstance().LoadTexture2D(BUNDLE_CAT_EX, BundleAssetName(path, ".png"))) {
        LogLine("--- Load texture success {0} in bundle cat ex", path);
        return found;
    }
    if (auto found = BuiltIn<engine::Texture2D>(path, newer, "--- Load texture success {0} in build-in"))
        return found;
    engine::Debug::LogError("ERROR: Not found texture - " + path);
    return nullptr;
}

// extension comes without its dot and serves twice, as the suffix of the bundle name and as the
// choice of the built-in type. The result carries no type, so the caller has to cast it back to
// the right one. An extension other than "mat", "asset" or "prefab" can be found in the bundle
// alone.
std::shared_ptr<void> ZuboResourceHelper::LoadObjectByPath(const std::string& path,
                                                           const std::string& extension) {
    if (auto found = AssetBundleManager::GetInstance().LoadObject(BUNDLE_CAT_EX,
                                                                  BundleAssetName(path, "." + extension))) {
        LogLine("--- Load obj success {0} in bundle cat ex", path);
        return found;
    }
    // Built in, the extension says which type the file is.
    const std::string newer = GetPathPackCartEx(path);
    constexpr const char* line = "--- Load obj success {0} in build-in";
    std::shared_ptr<void> found;
    if (extension == "mat") {
        found = BuiltIn<engine::Material>(path, newer, line);
    } else if (extension == "asset") {
        found = BuiltIn<engine::SkeletonData>(path, newer, line);
    } else if (extension == "prefab") {
        for (const std::string& place : {newer, path}) {
            if (auto tpl = engine::Resources::TryLoad<engine::Template>(place)) {
                LogLine(line, place);
                // The cast drops const so that the template fits the untyped result; callers
                // should still treat it as read-only.
                found = std::const_pointer_cast<engine::Template>(tpl);
                break;
            }
        }
    }
    if (!found) engine::Debug::LogError("ERROR: Not found obj - " + path);
    return found;
}

std::string ZuboResourceHelper::LoadTextContentByPath(const std::string& path) {
    const std::string newer = GetPathPackCartEx(path);
    // A missing asset and an empty one are treated alike: both become "" and lead on to the
    // built-in search.
    std::string text =
        AssetBundleManager::GetInstance().LoadText(BUNDLE_CAT_EX, BundleAssetName(path, ".txt")).value_or("");
    if (!text.empty()) {
        LogLine("--- Load obj success {0} in bundle cat ex", path);
        return text;
    }
    if (auto file = BuiltIn<engine::TextAsset>(path, newer, "--- Load obj success {0} in build-in"))
        text = file->text();
    // A built-in file that exists but is empty also ends here and is reported as not found.
    if (text.empty()) engine::Debug::LogError("ERROR: Not found db text - " + path);
    return text;
}
