#pragma once
// The art of the special-event popup ("db_cfg_special_event").
#include <string>
#include <vector>

class CfgSpecialEvent {
public:
    std::string m_PathImgBgr;
    std::string m_TitleEvent;
    std::string m_PathImgTitle;
    std::vector<std::string> m_Info;
};
