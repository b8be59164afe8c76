/*
 * Turns keyed server messages into display text. SetLanguage refills the term table from the
 * listed files, and BuildMessage looks keys up in it, calling itself for the key and for each
 * argument. Until a language is loaded the table is empty and a key is shown as itself. A message
 * is parsed as JSON only to check its form; its elements are then cut from the raw text, which
 * keeps numbers spelled as they were sent.
 */
#include "frame/texts/ServerLocalization.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Debug.h"
#include "engine/JsonReader.h"
#include "engine/Shutdown.h"
#include "frame/texts/LanguageSources.h"
#include "frame/utils/Utils.h"

namespace {

using engine::Debug;

bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The end of the string starting at text[i] (the opening quote), just past its closing quote.
size_t SkipString(std::string_view text, size_t i) {
    for (++i; i < text.size(); ++i) {
        // An escape takes the next character with it, so in "a\"b" the middle quote does not end
        // the string.
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    // An unclosed string runs to the end of the text, which also ends the callers' loops.
    return text.size();
}

// The text value of each top-level element of a well-formed JSON array: a string's content, a bare
// token (number, true, false, null) as written, "" for a nested array or object.
std::vector<std::string> ElementTexts(std::string_view text) {
    std::vector<std::string> out;
    size_t i = text.find('[') + 1;
    while (i < text.size()) {
        while (i < text.size() && IsJsonSpace(text[i])) ++i;
        if (i >= text.size() || text[i] == ']') break;
        size_t start = i;
        char c = text[i];
        if (c == '"') {
            i = SkipString(text, i);
            // Parsing just this slice, quotes included, lets the JSON library resolve the escapes.
            out.push_back(nlohmann::json::parse(text.substr(start, i - start)).get<std::string>());
        } else if (c == '[' || c == '{') {
            int depth = 0;
            while (i < text.size()) {
                char d = text[i];
                if (d == '"') {
                    // Strings are jumped over whole, so a bracket inside one does not change the
                    // depth.
                    i = SkipString(text, i);
                    continue;
                }
                if (d == '[' || d == '{') ++depth;
                if (d == ']' || d == '}') --depth;
                ++i;
                if (depth == 0) break;
            }
            // The empty entry holds the place of the nested value, so later arguments keep their
            // numbers.
            out.emplace_back();
        } else {
            while (i < text.size() && text[i] != ',' && text[i] != ']' && !IsJsonSpace(text[i])) ++i;
            // Cut out as written: 1.50 stays "1.50" instead of losing its zero in a number
            // conversion.
            out.emplace_back(text.substr(start, i - start));
        }
        while (i < text.size() && IsJsonSpace(text[i])) ++i;
        if (i < text.size() && text[i] == ',') ++i;
    }
    return out;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. An empty search text would never end the loop.
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

std::unique_ptr<ServerLocalization>& InstanceSlot() {
    static std::unique_ptr<ServerLocalization> instance;
    // The static initializer registers the hook a single time. The hook empties the slot but
    // leaves it usable, so a later Instance call makes a new object.
    static bool hooked = (engine::RegisterShutdownHook([] { instance.reset(); }), true);
    (void)hooked;
    return instance;
}

// Counts one level of nesting for the length of a scope, so each way out of BuildMessage,
// exceptions included, restores the depth.
struct DepthGuard {
    explicit DepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& m_depth;
};

}  // namespace

ServerLocalization& ServerLocalization::Instance() {
    auto& slot = InstanceSlot();
    if (!slot) slot = std::make_unique<ServerLocalization>();
    return *slot;
}

void ServerLocalization::SetLanguage(Language lang) {
    // Must come before the import: ImportLanguageData keeps existing keys, so texts of the
    // previous language would otherwise win. It also means that a missing list leaves the table
    // empty.
    ClearAll();
    std::string list = LoadDbTextContent(kFileList);
    if (list.empty()) return;
    nlohmann::json names = engine::ReadJson(list);
    if (!names.is_array()) {
        Debug::LogError("------ ERROR loading file list server language!!!");
        return;
    }
    const char* suffix = lang == Language::VI ? "_vi" : "_en";
    for (const auto& name : names) {
        std::string base = name.is_string() ? name.get<std::string>() : name.dump();
        std::string file = base + suffix;
        std::string content = LoadServerLanguageContent(file);
        Debug::Log("------ Load server message file:" + file);
        ImportLanguageData(content);
    }
}

void ServerLocalization::ImportLanguageData(std::string_view strData) {
    size_t pos = 0;
    while (pos < strData.size()) {
        size_t end = strData.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = strData.size();
        std::string_view line = strData.substr(pos, end - pos);
        // A "\r\n" pair counts as two breaks; the empty line between them is skipped below.
        pos = end + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#' || line.front() == '\'') continue;
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        std::string key = PurgeLanguageKey(Utils::TrimWhiteSpace(line.substr(0, eq)));
        std::string_view value = Utils::TrimWhiteSpace(line.substr(eq + 1));
        // The length check keeps a value that is one lone quote, whose first and last character
        // are the same.
        if (value.size() >= 2 && value.front() == value.back() &&
            (value.front() == '"' || value.front() == '\''))
            value = value.substr(1, value.size() - 2);
        // emplace leaves an existing key alone, which is what makes the first text win.
        m_DictTerm.emplace(std::move(key), std::string(value));
    }
}

std::string ServerLocalization::PurgeLanguageKey(std::string_view strKey) {
    std::string key(strKey);
    std::erase(key, '\\');
    return key;
}

std::string ServerLocalization::GetTermValue(const std::string& key) const {
    auto it = m_DictTerm.find(key);
    return it == m_DictTerm.end() ? key : it->second;
}

std::string ServerLocalization::BuildMessage(std::string_view strInput) {
    if (strInput.empty()) return "";
    if (strInput.front() != '[') return std::string(strInput);
    nlohmann::json doc = engine::ReadJson(strInput);
    if (!doc.is_array() || doc.empty()) return std::string(strInput);

    DepthGuard depth(_recursiveDepth);
    if (_DEBUG)
        Debug::Log(std::string(static_cast<size_t>(_recursiveDepth) * 2, ' ') + "BuildMessage " +
                   std::string(strInput));
    std::vector<std::string> elements = ElementTexts(strInput);
    // The key element may itself be a message; a plain key comes back from the inner call
    // unchanged.
    std::string text = GetTermValue(BuildMessage(elements[0]));
    // The table holds a line break as a backslash and an "n", since the import splits at real
    // breaks. Converting before the arguments are put in leaves their text untouched.
    ReplaceAll(text, "\\n", "<br>");
    ReplaceAll(text, "<br>", "\n");
    if (elements.size() == 1) return text;

    std::vector<std::string> args;
    // A string argument that holds a message array, such as "[\"KEY2\"]", is resolved here to its
    // own text.
    for (size_t i = 1; i < elements.size(); ++i) args.push_back(BuildMessage(elements[i]));
    // Ten spare arguments: a text may name a few more placeholders than the message supplies.
    args.resize(args.size() + 10);
    // One argument plus the spares makes 11 entries, enough for {0} to {10}. A pattern that cannot
    // be formatted falls back to the raw message.
    std::optional<std::string> formatted = Utils::FormatPattern(text, args);
    return formatted ? *formatted : std::string(strInput);
}

std::string ServerLocalization::LoadDbTextContent(const std::string& fileDb) {
    return LanguageSources::ReadTextFile("server/" + fileDb + ".json").value_or("");
}

std::string ServerLocalization::LoadServerLanguageContent(const std::string& fileName) {
    return LanguageSources::ReadTextFile("server/" + fileName + ".txt").value_or("");
}
