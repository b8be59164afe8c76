#pragma once
// The rank tiers of an arena with its help text.
#include <string>

#include "arena/ArenaType.h"
#include "frame/base/BasePopup.h"

class PopupRankDetail : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupRankDetail";

    static PopupRankDetail* ShowUp(const std::string& key, ArenaType arenaType);
    void Init(const std::string& key, ArenaType arenaType);
    static void RegisterTemplate();

    std::string m_Key;
    ArenaType m_ArenaType = ArenaType::UNKNOW;
};
