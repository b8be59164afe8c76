#pragma once
// Server texts: the game server and the web services send keys and arguments, as a JSON array
// ["KEY", argument, ...], instead of finished sentences. The table of key-to-text pairs is read from
// server-message files (one per base name and language: base + "_en" / "_vi"), listed by the JSON array
// of the static data file "db_file_language_server".
//
// Files come from the data folder's client texts (LanguageSources::folder()): the list at
// "server/db_file_language_server.json", each file at "server/" + base + suffix + ".txt".
//
// Server-message file lines: key = value. Empty lines, lines beginning with ";", "#" or "'" and lines
// without "=" are skipped; key and value are trimmed, backslashes are dropped from the key, one pair
// of enclosing double or single quotes is dropped from the value. The first text of a key wins, across
// all files in list order.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "frame/texts/Language.h"

class ServerLocalization {
public:
    static constexpr const char* kFileList = "db_file_language_server";

    // The single instance, made on first use with an empty table (engine shutdown drops it).
    static ServerLocalization& Instance();

    // Clears the table and loads every listed file of lang.
    void SetLanguage(Language lang);
    // Adds the pairs of one file's text.
    void ImportLanguageData(std::string_view strData);
    // "" for an empty key, else the key without backslashes.
    static std::string PurgeLanguageKey(std::string_view strKey);
    // The text of key, or key itself when the table lacks it.
    std::string GetTermValue(const std::string& key) const;
    void ClearAll() { m_DictTerm.clear(); }
    // The display text of a server message: plain texts pass through; ["KEY", args...] gives KEY's
    // text with "\n" and "<br>" as line breaks, formatted with the arguments ({0}.. plus ten empty
    // spare ones; each argument built the same way). A message that cannot be built is shown as given.
    std::string BuildMessage(std::string_view strInput);

    std::unordered_map<std::string, std::string> m_DictTerm;
    // Trace of BuildMessage in the debug log; off, nothing sets it but a developer.
    bool _DEBUG = false;
    // Nesting of BuildMessage, used only to indent the trace.
    int _recursiveDepth = 0;

private:
    static std::string LoadDbTextContent(const std::string& fileDb);
    static std::string LoadServerLanguageContent(const std::string& fileName);
};
