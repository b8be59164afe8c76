#pragma once
// The guild contribution popup. This form only opens; donations come with the guild's contribution screens.
#include "frame/base/BasePopup.h"

class PopupGuildContribute : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupGuildContribute";

    static PopupGuildContribute* ShowUp();
    // Shows the guild's coin fund (StaticData::m_TotalGuildCoinOfYourGuild).
    void Init() {}

    static void RegisterTemplate();
};
