#pragma once
// Puts a language source holding the given words in place for one test (engine shutdown drops it).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/texts/LanguageSources.h"

inline void UseWords(const std::vector<std::pair<std::string, std::string>>& words,
                     const std::string& language = "English", const std::string& name = "test_words") {
    auto source = std::make_shared<LanguageSource>();
    source->name = name;
    source->languages = {language};
    for (const auto& [key, text] : words) source->terms[key] = {text};
    LanguageSources::Add(source);
}
