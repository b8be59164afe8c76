#pragma once
// Web-service ids of the special events. They tag replies on the client only and repeat across panel
// kinds, so a panel also checks that a reply answers the URL it asked last (SpEventPanelBase).
class SpEventServiceDefine {
public:
    static constexpr int SV_LOAD_EVENT_LIST = 6008;
    static constexpr int SV_LOAD_EVENT_MINI_GAME_SPIN = 6001;
    static constexpr int SV_XMAX_GIFT = 6001;
    static constexpr int SV_LOAD_EVENT_ROLL_CALL = 6002;
    static constexpr int SV_MINIGAME_SPIN_START = 6002;
    static constexpr int SV_LOAD_EVENT_2_PACKAGE = 6003;
    static constexpr int SV_MINIGAME_SPIN_NHAN_THUONG = 6003;
    static constexpr int SV_LOAD_EVENT_FEAST = 6004;
    static constexpr int SV_MINIGAME_BUY_ITEM = 6004;
    static constexpr int SV_LOAD_EVENT_2_PACKAGE_VERTICAL = 6005;
    static constexpr int SV_LOAD_EVENT_HARVEST_DAY = 6006;
    static constexpr int SV_BUY_ITEM_FEAST = 6007;
};
