/*
 * Keeps the client texts in memory and finds them by key in the current language. LoadOnce parses
 * the folder's files, or the built-in words, into one source per section, and RegisterTemplates
 * wraps each in a template. A source is searched only while it is in the live list, which a
 * LanguageSourceHolder joins on Awake and leaves on destruction. So set the folder before
 * registering templates, and choose a language once a source is live.
 */
#include "frame/texts/LanguageSources.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Shutdown.h"
#include "engine/Template.h"
#include "frame/utils/Utils.h"

namespace {

using engine::Debug;

struct LanguageFile {
    const char* file;
    const char* language;
    const char* builtIn;
};

// The frame's own words, used when the data folder has no client texts (tests, a bare build).
constexpr const char* kBuiltInEnglish = R"(
[I2Languages_common]
LBL_DAY=Days
LBL_DAY_ONE=Day
LBL_DAY_AGO=day ago
LBL_HOUR=hours
LBL_HOURS_AGO=hour ago
LBL_MINUTE_2=minutes
LBL_MINUTE_AGO=minutes ago
LBL_SECOND=seconds
LBL_RECENTLY=Recently
LBL_ONE_MONTH_AGO=A month ago
MSG_REQUIRE_CAMPAIGN_LEVEL=Clear campaign stage {0}-{1} to unlock
LBL_COMING_SOON=Coming Soon
[I2Languages_misc_2]
MISC_2_LBL_CITY_HALL=City Hall
[I2Languages_celestialscene]
LBL_BUILDING_AGI=Agility Hall
LBL_BUILDING_MILI=Barracks
LBL_MINE_GOLD=Gold Mine
LBL_MINE_GEM=Gem Mine
LBL_MINE_MAGIC_DUST=Magic Dust Mine
LBL_TECH_HARVEST_NAME=Harvest
LBL_DAFFODIL_NAME=Daffodil
LBL_TECK_ATK_NAME=Attack Research
LBL_TECH_HP_NAME=Health Research
)";

constexpr const char* kBuiltInVietnamese = R"(
[I2Languages_common]
LBL_DAY=Ngày
LBL_DAY_ONE=Ngày
LBL_DAY_AGO=ngày trước
LBL_HOUR=giờ
LBL_HOURS_AGO=giờ trước
LBL_MINUTE_2=phút
LBL_MINUTE_AGO=phút trước
LBL_SECOND=giây
LBL_RECENTLY=Vừa xong
LBL_ONE_MONTH_AGO=Một tháng trước
MSG_REQUIRE_CAMPAIGN_LEVEL=Vượt qua ải {0}-{1} để mở khóa
LBL_COMING_SOON=Sắp ra mắt
[I2Languages_misc_2]
MISC_2_LBL_CITY_HALL=Tòa Thị Chính
[I2Languages_celestialscene]
LBL_BUILDING_AGI=Nhà Nhanh Nhẹn
LBL_BUILDING_MILI=Doanh Trại
LBL_MINE_GOLD=Mỏ Vàng
LBL_MINE_GEM=Mỏ Ngọc
LBL_MINE_MAGIC_DUST=Mỏ Bụi Phép
LBL_TECH_HARVEST_NAME=Thu Hoạch
LBL_DAFFODIL_NAME=Thủy Tiên
LBL_TECK_ATK_NAME=Nghiên Cứu Tấn Công
LBL_TECH_HP_NAME=Nghiên Cứu Sinh Lực
)";

// The order sets the language index: a section read from both files has English at 0 and
// Vietnamese at 1.
constexpr std::array kLanguageFiles{
    LanguageFile{"en.txt", "English", kBuiltInEnglish},
    LanguageFile{"vi.txt", "Vietnamese", kBuiltInVietnamese},
};

struct State {
    std::string folder;
    bool loaded = false;
    bool templatesRegistered = false;
    std::vector<std::shared_ptr<const LanguageSource>> loadedSources;
    // The sources that Find searches, in the order they were added; one may appear twice.
    std::vector<std::shared_ptr<const LanguageSource>> live;
    std::string current = "English";
};

State& S() {
    static State s;
    // Hooks the reset once, on first use; at shutdown the folder, both lists and the chosen
    // language return to their defaults.
    static bool hooked = (engine::RegisterShutdownHook([] { s = State(); }), true);
    (void)hooked;
    return s;
}

void LoadOnce() {
    State& s = S();
    if (s.loaded) return;
    s.loaded = true;
    std::vector<std::shared_ptr<LanguageSource>> sources;
    bool fromFolder = false;
    for (const LanguageFile& f : kLanguageFiles) {
        if (auto text = LanguageSources::ReadTextFile(f.file)) {
            LanguageSources::Parse(*text, f.language, sources);
            fromFolder = true;
        }
    }
    // One readable file is enough to skip the built-in words for both languages, so a folder with
    // only en.txt gives sources without Vietnamese.
    if (!fromFolder) {
        if (!s.folder.empty())
            Debug::LogWarning("------- No client texts in " + s.folder + ", using built-in");
        for (const LanguageFile& f : kLanguageFiles) LanguageSources::Parse(f.builtIn, f.language, sources);
    }
    s.loadedSources.assign(sources.begin(), sources.end());
}

// Turns a backslash followed by n into a line break, so the seven characters Hi\nyou become six.
// Other backslashes stay, one at the very end included.
std::string UnescapeValue(std::string_view value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

}  // namespace

int LanguageSource::GetLanguageIndex(std::string_view language) const {
    auto it = std::find(languages.begin(), languages.end(), language);
    return it == languages.end() ? -1 : static_cast<int>(it - languages.begin());
}

// Null means that the key or the language is unknown here; a key that merely lacks a text in this
// language gives a pointer to an empty string.
const std::string* LanguageSource::Find(const std::string& key, int languageIndex) const {
    auto it = terms.find(key);
    if (it == terms.end() || languageIndex < 0 || static_cast<size_t>(languageIndex) >= it->second.size())
        return nullptr;
    return &it->second[static_cast<size_t>(languageIndex)];
}

void LanguageSources::SetFolder(std::string textsDir) {
    State& s = S();
    s.folder = std::move(textsDir);
    // The next LoadOnce reads the new folder; sources already live stay in use.
    s.loaded = false;
    s.loadedSources.clear();
}

const std::string& LanguageSources::folder() { return S().folder; }

// A file that exists but is empty gives an empty string, not nullopt, and so counts as found in
// LoadOnce.
std::optional<std::string> LanguageSources::ReadTextFile(std::string_view relativePath) {
    const std::string& folder = S().folder;
    if (folder.empty()) return std::nullopt;
    if (!engine::Resources::IsSafePath(relativePath)) {
        Debug::LogWarning("------- Refused text file path: " + std::string(relativePath));
        return std::nullopt;
    }
    std::filesystem::path path = std::filesystem::path(folder) / std::string(relativePath);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    // Editors may start a UTF-8 file with a byte-order mark; it is no part of the first line.
    if (content.starts_with("\xEF\xBB\xBF")) content.erase(0, 3);
    return content;
}

void LanguageSources::RegisterTemplates() {
    LoadOnce();
    State& s = S();
    if (s.templatesRegistered) return;
    s.templatesRegistered = true;
    for (const auto& source : s.loadedSources) {
        // The closure shares ownership, so the source outlives a SetFolder that clears
        // loadedSources.
        engine::Templates::Register(source->name, [source](engine::TreeBuilder& b) {
            b.Add<LanguageSourceHolder>([source](LanguageSourceHolder& h) { h.m_Source = source; });
        });
    }
}

std::vector<std::shared_ptr<const LanguageSource>> LanguageSources::Loaded() {
    LoadOnce();
    return S().loadedSources;
}

void LanguageSources::Add(std::shared_ptr<const LanguageSource> source) {
    if (source) S().live.push_back(std::move(source));
}

// Takes out one entry only, so a source carried by two holders stays live until both are gone.
// Null matches nothing, since Add refuses it.
void LanguageSources::Remove(const LanguageSource* source) {
    auto& live = S().live;
    auto it = std::find_if(live.begin(), live.end(), [source](const auto& p) { return p.get() == source; });
    if (it != live.end()) live.erase(it);
}

size_t LanguageSources::Count() { return S().live.size(); }

std::vector<std::string> LanguageSources::Names() {
    std::vector<std::string> names;
    for (const auto& source : S().live) names.push_back(source->name);
    return names;
}

bool LanguageSources::HasLanguage(std::string_view language) {
    const auto& live = S().live;
    return std::any_of(live.begin(), live.end(),
                       [language](const auto& source) { return source->GetLanguageIndex(language) >= 0; });
}

bool LanguageSources::SetCurrentLanguage(std::string_view language) {
    // Without a live source this fails for every language; a failure leaves the current one
    // unchanged.
    if (!HasLanguage(language)) return false;
    S().current = std::string(language);
    return true;
}

const std::string& LanguageSources::CurrentLanguage() { return S().current; }

// The first live source that has both the key and the current language wins, even with an empty
// text. The index is looked up per source, because each keeps its own language order.
std::optional<std::string> LanguageSources::Find(const std::string& key) {
    State& s = S();
    for (const auto& source : s.live) {
        if (const std::string* text = source->Find(key, source->GetLanguageIndex(s.current))) return *text;
    }
    return std::nullopt;
}

// Merges one language's text into the list, extending sections that are already there. For LBL_DAY
// the English pass stores {Days}; the Vietnamese section header widens it to {Days, empty}, and
// its line then fills slot 1 with Ngày.
void LanguageSources::Parse(std::string_view text, const std::string& language,
                            std::vector<std::shared_ptr<LanguageSource>>& into) {
    LanguageSource* current = nullptr;
    size_t pos = 0;
    while (pos <= text.size()) {
        // Splitting on both characters makes an empty line out of each CRLF pair, which is skipped
        // below.
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Utils::TrimWhiteSpace(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            // The brackets are two different characters, so the line has at least two and size() -
            // 2 cannot wrap.
            std::string name(Utils::TrimWhiteSpace(line.substr(1, line.size() - 2)));
            auto it = std::find_if(into.begin(), into.end(), [&](const auto& s) { return s->name == name; });
            if (it == into.end()) {
                into.push_back(std::make_shared<LanguageSource>());
                into.back()->name = name;
                it = into.end() - 1;
            }
            // Points at the source itself, so it stays valid when the vector grows.
            current = it->get();
            if (current->GetLanguageIndex(language) < 0) {
                current->languages.push_back(language);
                // Known terms get an empty slot for the new language, so a key absent from this
                // text reads as empty, not as unknown.
                for (auto& [key, texts] : current->terms) texts.resize(current->languages.size());
            }
            continue;
        }
        size_t eq = line.find('=');
        // Entries before the first section header belong to no source and are dropped.
        if (eq == std::string_view::npos || !current) continue;
        std::string key(Utils::TrimWhiteSpace(line.substr(0, eq)));
        auto& texts = current->terms[key];
        texts.resize(current->languages.size());
        std::string& slot = texts[static_cast<size_t>(current->GetLanguageIndex(language))];
        // The first non-empty value wins: after A=x, a later A=y in the same section and language
        // is ignored, while an empty A= can still be filled.
        if (slot.empty()) slot = UnescapeValue(Utils::TrimWhiteSpace(line.substr(eq + 1)));
    }
}

std::vector<std::string> LanguageSources::DuplicateKeys(std::string_view text) {
    std::vector<std::pair<std::string, std::vector<int>>> keys;
    std::unordered_map<std::string, size_t> index;
    int lineNumber = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        // Splits on the line feed alone, unlike Parse, so a CRLF ending counts as one line and the
        // line numbers stay right.
        size_t end = text.find_first_of('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Utils::TrimWhiteSpace(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNumber;
        if (line.empty() || line.front() == ';' || line.front() == '#' || line.front() == '[') continue;
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        std::string key(Utils::TrimWhiteSpace(line.substr(0, eq)));
        // The map copies key, which can therefore still be moved into keys below.
        auto [it, added] = index.try_emplace(key, keys.size());
        if (added)
            keys.push_back({std::move(key), {lineNumber}});
        else
            keys[it->second].second.push_back(lineNumber);
    }
    std::vector<std::string> duplicates;
    for (const auto& [key, lines] : keys) {
        if (lines.size() < 2) continue;
        std::string entry = key + " (lines";
        for (size_t i = 0; i < lines.size(); ++i) entry += (i ? ", " : " ") + std::to_string(lines[i]);
        duplicates.push_back(entry + ")");
    }
    return duplicates;
}

// m_Source must be set by now: Add ignores null, and the source would not go live.
void LanguageSourceHolder::Awake() { LanguageSources::Add(m_Source); }

void LanguageSourceHolder::OnDestroy() { LanguageSources::Remove(m_Source.get()); }
