#pragma once
// Fixed texts that do not go through the localization store: the update prompts (English) and the
// attack caption (Vietnamese).

class XMessage {
public:
    static constexpr const char* MSG_REQUIRE_UPDATE_FORCE =
        "New version was available {0}. You need to update to experience the latest features!";
    static constexpr const char* MSG_RECOMMENT_UPDATE =
        "New version was available {0}. Do you want to update to experience the latest features?";
    static constexpr const char* MSG_LABEL_ATTACK = "Tấn công";
};
