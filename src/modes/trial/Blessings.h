/*
 * Describes the blessings as a constant table, so that code can handle all three in one loop
 * instead of a branch for each. A row joins the display names to the BadgeInfo field that holds
 * its turns.
 */
#pragma once
// The trial's three blessings, in order rage, rock, storm: where each keeps its turns and how it shows.
#include <array>
#include <cstdint>

#include "modes/trial/BadgeInfo.h"

struct Blessing {
    // A pointer to member, not a value: info.*kBlessings[1].turns reads or changes info.bless2 of
    // whichever BadgeInfo is given.
    int64_t BadgeInfo::*turns;
    const char* iconOn;
    const char* iconOff;
    const char* titleKey;
    const char* infoKey1;
    const char* infoKey2;
    const char* animation;
    const char* greySprite;
};

inline constexpr const char* kBlessingSkeleton = "Images/BraveTrial2/Spine/Icon_training";
inline constexpr const char* kBlessingAtlas = "BraveTrial";

inline constexpr std::array<Blessing, 3> kBlessings = {{
    {&BadgeInfo::bless1, "iconStrength", "iconStrengthOff", "LBL_BRAVE_TRIAL_TITLE_RAGE",
     "MSG_BRAVE_TRIAL_SCENE_INFO_RAGE_1", "MSG_BRAVE_TRIAL_SCENE_INFO_RAGE_2", "Strength", "c_off"},
    {&BadgeInfo::bless2, "iconHealth", "iconHealthOff", "LBL_BRAVE_TRIAL_TITLE_ROCK",
     "MSG_BRAVE_TRIAL_SCENE_INFO_ROCK_1", "MSG_BRAVE_TRIAL_SCENE_INFO_ROCK_2", "Health", "m_off"},
    {&BadgeInfo::bless3, "iconSpeed", "iconSpeedOff", "LBL_BRAVE_TRIAL_TITLE_STORM",
     "MSG_BRAVE_TRIAL_SCENE_INFO_STORM_1", "MSG_BRAVE_TRIAL_SCENE_INFO_STORM_2", "Speed", "td_off"},
}};
