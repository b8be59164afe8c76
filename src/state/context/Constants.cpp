/*
 * Defines the mutable client settings and gives them their values through one function, which runs
 * during static initialisation and again as a shutdown hook. A new mutable setting needs a
 * declaration, a definition here and a line in RestoreInitialValues; without that line, a changed
 * value would survive shutdown.
 */
#include "state/context/Constants.h"

#include "engine/Shutdown.h"
#include "state/context/BuildInfo.h"

Language Constants::DEFAULT_LANGUAGE;
bool Constants::IsInitLanguage;
bool Constants::CHANGING_LANGUAGE_ENABLE;
bool Constants::ENABLE_POPUP_FIRST_PURCHASE;
bool Constants::ENABLE_POPUP_HEN_GIO;
bool Constants::ENABLE_STORY_MESSAGE;
bool Constants::TAI_TRUC_TIEP;
int Constants::level;
bool Constants::TEST_TIME_OUT;
bool Constants::LOAD_BATTLE_HERO_FROM_DB;
bool Constants::DEBUG_HP;
bool Constants::DEBUG_BATTLE;
bool Constants::USE_ASSET_BUNDLE;
bool Constants::ALLOW_SELECT_LEVEL_CAMPAIGN_AUTO;
std::string Constants::VERSION;
std::string Constants::BUILD;
int Constants::daily_Time_Up;

void Constants::RestoreInitialValues() {
    DEFAULT_LANGUAGE = Language::EN;
    IsInitLanguage = false;
    CHANGING_LANGUAGE_ENABLE = true;
    ENABLE_POPUP_FIRST_PURCHASE = false;
    ENABLE_POPUP_HEN_GIO = false;
    ENABLE_STORY_MESSAGE = false;
    TAI_TRUC_TIEP = false;
    level = 0;
    TEST_TIME_OUT = false;
    LOAD_BATTLE_HERO_FROM_DB = true;
    DEBUG_HP = false;
    DEBUG_BATTLE = false;
    USE_ASSET_BUNDLE = true;
    ALLOW_SELECT_LEVEL_CAMPAIGN_AUTO = false;
    VERSION = "1.3.4";
    BUILD = BuildInfo::BUILD_TIME;
    daily_Time_Up = 0;
}

namespace {
// The values are set once here, after the definitions above, so they have one place.
[[maybe_unused]] const bool kInitialValuesSet = [] {
    // Statics in one source file are initialised from top to bottom, so VERSION and BUILD are
    // already constructed when this assigns to them. Initialisers in other source files have no
    // such order and can't rely on these values.
    Constants::RestoreInitialValues();
    engine::RegisterShutdownHook(&Constants::RestoreInitialValues);
    return true;
}();
}  // namespace
