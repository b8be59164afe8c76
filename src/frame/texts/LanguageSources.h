#pragma once
// The client's localization store. A language source is a named table of terms with one text per
// language. Sources come from the data folder's client-text files, one per language ("en.txt" English,
// "vi.txt" Vietnamese), or from a built-in copy of the frame's own words when no folder is set or it
// has none of them. Each source is put in place as a stored template named after it (LoadLanguageScript
// instantiates them); a source takes part in lookups while its object lives, in the order the objects
// came. Lookups answer in the current language ("English" until told otherwise).
//
// Client-text file format (UTF-8): "[name]" starts the source of that name; "key=value" adds a term
// (split at the first "=", both sides trimmed, "\n" in the value is a line break); empty lines and
// lines beginning with ";" or "#" are skipped. The first text of a key in a source wins.
//
// The data folder also holds the server-message files (ServerLocalization): ReadTextFile serves both.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"

class LanguageSource {
public:
    std::string name;
    // Languages in file order ("English", "Vietnamese").
    std::vector<std::string> languages;
    // Key -> one text per language (same positions as languages); a language without the term has "".
    std::unordered_map<std::string, std::vector<std::string>> terms;

    // -1 when the source lacks the language.
    int GetLanguageIndex(std::string_view language) const;
    // Null when the source lacks the term or the language.
    const std::string* Find(const std::string& key, int languageIndex) const;
};

class LanguageSources {
public:
    // The client-text folder ("<data>/texts"); "" uses the built-in texts. Engine shutdown forgets it.
    static void SetFolder(std::string textsDir);
    static const std::string& folder();
    // The text of a file under the folder (relativePath with "/"), without a leading byte-order mark;
    // nullopt when missing, unsafe or no folder is set.
    static std::optional<std::string> ReadTextFile(std::string_view relativePath);

    // Reads the sources once per run (the folder's files, else the built-in copy) and registers a
    // stored template per source at its name. Later calls in the same run do nothing.
    static void RegisterTemplates();
    // The sources read by RegisterTemplates, in file order (reads them when not yet read).
    static std::vector<std::shared_ptr<const LanguageSource>> Loaded();

    // Live sources (LanguageSourceHolder adds and removes itself).
    static void Add(std::shared_ptr<const LanguageSource> source);
    static void Remove(const LanguageSource* source);
    static size_t Count();
    static std::vector<std::string> Names();

    // Whether a live source has the language.
    static bool HasLanguage(std::string_view language);
    // Selects the language of lookups; false (and no change) when no live source has it.
    static bool SetCurrentLanguage(std::string_view language);
    static const std::string& CurrentLanguage();
    // The first live source's text of key in the current language; nullopt when none has it.
    static std::optional<std::string> Find(const std::string& key);

    // Parses one client-text file of a language into sources (added to `into`, new names appended).
    static void Parse(std::string_view text, const std::string& language,
                      std::vector<std::shared_ptr<LanguageSource>>& into);
    // Keys given more than once in one client-text file, in any of its sources (lookups take the first
    // live source's text, so a second one is never read): "KEY (lines 3, 9)" each, in file order.
    static std::vector<std::string> DuplicateKeys(std::string_view text);
};

// The component of a source's stored template: the source is live while its object is.
class LanguageSourceHolder : public engine::Behaviour {
public:
    std::shared_ptr<const LanguageSource> m_Source;

    void Awake() override;
    void OnDestroy() override;
};
