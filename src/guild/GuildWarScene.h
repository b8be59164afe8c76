#pragma once
// The guild-war scene. This form carries only the hand-over flag: when set at the arrival of the war
// status, the scene clears it and opens its war log.
#include "frame/base/BaseScene.h"

class GuildWarScene : public BaseScene {
public:
    static bool m_ShowWarLogAfterLoadData;
};
