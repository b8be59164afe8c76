/*
 * Turns a fixed list of source names into live language sources. The names are copied into each
 * component when it is built, and Start first registers the stored templates, then instantiates
 * them one by one in list order. That order decides which source answers first for a key that
 * several of them hold.
 */
#include "frame/texts/LoadLanguageScript.h"

#include "engine/Instantiate.h"
#include "engine/Template.h"
#include "frame/texts/LanguageSources.h"
#include "state/context/Constants.h"

const std::vector<std::string>& LoadLanguageScript::SourceNames() {
    static const std::vector<std::string> kNames{
        "I2Languages_altarscene",    "I2Languages_arena",          "I2Languages_bravetrial",
        "I2Languages_campaign",      "I2Languages_celestialscene", "I2Languages_common",
        "I2Languages_eventscene",    "I2Languages_forge",          "I2Languages_guild",
        "I2Languages_image",         "I2Languages_misc",           "I2Languages_misc_2",
        "I2Languages_misc_3",        "I2Languages_template",       "I2Languages_tutorial",
        "I2Languages_worldscene",    "I2Languages_home2scene",     "I2Languages_titlescene",
        "I2Languages_herolistScene", "I2Languages_pets",           "I2Languages_store",
        "I2Languages_event_centre",
    };
    return kNames;
}

LoadLanguageScript::LoadLanguageScript() : lstStringPrefab(SourceNames()) {}

void LoadLanguageScript::Start() {
    // Has to come before the loop, which can only find templates that are already registered.
    LanguageSources::RegisterTemplates();
    for (const std::string& name : lstStringPrefab) {
        // Templates::Find: a source the content lacks is skipped without a log line.
        if (auto tpl = engine::Templates::Find(name)) engine::Instantiate(tpl, parrentLanguage.get());
    }
    // Set once the whole list has been tried, even if some names had no template.
    Constants::IsInitLanguage = true;
}
