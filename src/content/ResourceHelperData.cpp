// Data-file look-ups: static tables by language, server-message files and the hero-pack bundle of a
// resource path. Each is one ordered walk: the bundles of the kind, then the built-in roots "_Pack2"
// and "_Pack".
#include <array>
#include <string>
#include <vector>

#include "content/AssetBundleManager.h"
#include "content/HeroPackMapper.h"
#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "state/context/Constants.h"

namespace {

// Where one kind of data file lives: the bundle ids in the order they are asked, and the base-root
// folder. The folder must end in a slash, because BuiltInFile appends the file name directly to
// it.
struct DataKind {
    std::array<int, 2> bundleIds;
    const char* folder;
};

constexpr DataKind kDbVi{{101, 1}, "_Pack/Db/"};
constexpr DataKind kDbEn{{121, 120}, "_Pack/Db_En/"};
constexpr DataKind kServerMessages{{101, 1}, "_Pack/ServerLocalization/"};

const DataKind& DbKindOf(Language language) { return language == Language::VI ? kDbVi : kDbEn; }

// A bare file name from a table or a caller is a key, never a path of its own.
bool IsFileKey(const std::string& name) {
    // Refusing any slash keeps the name inside the folder of its kind; "Hero" passes, "sub/Hero"
    // is logged and refused.
    if (engine::Resources::IsSafePath(name) && name.find('/') == std::string::npos) return true;
    engine::Debug::LogError("---- Refused data file name \"" + name + "\"");
    return false;
}

std::string TextInBundles(const DataKind& kind, const std::string& name) {
    const auto& bundles = AssetBundleManager::GetInstance();
    for (int id : kind.bundleIds) {
        auto text = bundles.LoadText(id, name);
        // An empty text counts as missing here, so an empty file in the first bundle does not hide
        // a filled one in the second.
        if (text && !text->empty()) return *text;
    }
    return {};
}

// The first built-in text file at folder + name, newer root first.
std::shared_ptr<engine::TextAsset> BuiltInFile(const DataKind& kind, const std::string& name) {
    // For the name "Hero" of the VI tables this tries "_Pack2/Db/Hero" and then "_Pack/Db/Hero".
    const std::string path = std::string(kind.folder) + name;
    for (const std::string& place : {ResourceHelper::AdjustPathToPack2(path), path}) {
        if (auto file = engine::Resources::TryLoad<engine::TextAsset>(place)) return file;
    }
    return nullptr;
}

std::string LoadText(const DataKind& kind, const std::string& name) {
    if (!IsFileKey(name)) return {};
    if (std::string text = TextInBundles(kind, name); !text.empty()) return text;
    auto file = BuiltInFile(kind, name);
    return file ? file->text() : std::string();
}

}  // namespace

// The slash is part of the match, so "_Pack/Db/x" becomes "_Pack2/Db/x" while "_PackHeroes/x" and
// "_PackCat/x" come back unchanged.
std::string ResourceHelper::AdjustPathToPack2(const std::string& pathInput) {
    static constexpr std::string_view from = "_Pack/";
    std::string out;
    size_t start = 0;
    for (size_t at = pathInput.find(from); at != std::string::npos; at = pathInput.find(from, start)) {
        out.append(pathInput, start, at - start).append("_Pack2/");
        // The search resumes behind the match in the input, so text already written to out is not
        // scanned again.
        start = at + from.size();
    }
    return out.append(pathInput, start, std::string::npos);
}

// Matches without the slash, so "_PackHeroes/a" becomes "_Pack2Heroes/a". The input has to be in
// base-root form: "_Pack2/a" would come out as "_Pack22/a".
std::string ResourceHelper::InPack2(const std::string& path) {
    std::string out;
    size_t from = 0;
    for (size_t at = path.find("_Pack"); at != std::string::npos; at = path.find("_Pack", from)) {
        out.append(path, from, at - from).append("_Pack2");
        from = at + 5;
    }
    return out.append(path, from, std::string::npos);
}

std::string ResourceHelper::LoadDbTextContentByLanguage(const std::string& fileDb, Language language) {
    return LoadText(DbKindOf(language), fileDb);
}

std::optional<engine::Bytes> ResourceHelper::LoadDbBinContentByLanguage(const std::string& fileDb,
                                                                        Language language) {
    if (!IsFileKey(fileDb)) return std::nullopt;
    const DataKind& kind = DbKindOf(language);
    const auto& bundles = AssetBundleManager::GetInstance();
    for (int id : kind.bundleIds) {
        // Tests only whether the file was found, not its size, unlike the text walk in
        // TextInBundles.
        if (auto bytes = bundles.LoadBinary(id, fileDb)) return bytes;
    }
    if (auto file = BuiltInFile(kind, fileDb)) return file->bytes();
    return std::nullopt;
}

std::string ResourceHelper::LoadDbTextContent(const std::string& fileDb) {
    return LoadDbTextContentByLanguage(fileDb, Constants::DEFAULT_LANGUAGE);
}

std::optional<engine::Bytes> ResourceHelper::LoadDbBinContent(const std::string& fileDb) {
    return LoadDbBinContentByLanguage(fileDb, Constants::DEFAULT_LANGUAGE);
}

std::string ResourceHelper::LoadServerLanguageContent(const std::string& fileName) {
    return LoadText(kServerMessages, fileName);
}

int ResourceHelper::FindBundleIdForHeroResourcePath(const std::string& pathRes) {
    if (pathRes.empty()) return -1;
    std::vector<std::string> parts;
    size_t start = 0;
    // The piece is stored before the end test, so the part behind the last slash is kept too:
    // "_PackHeroes/Heroes3/190/hit" gives four parts.
    for (size_t at = pathRes.find('/');; at = pathRes.find('/', start)) {
        parts.push_back(pathRes.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    // Guarantees that parts[1], the pack folder, exists below.
    if (parts.size() <= 2) {
        engine::Debug::LogError("------- Error - path hero resouce invalid: " + pathRes);
        return -1;
    }
    return HeroPackMapper::Instance().GetBundleIdByHeroesFolder(parts[1]);
}
