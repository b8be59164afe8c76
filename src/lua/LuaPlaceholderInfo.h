#pragma once
// One row of "db_lua_placeholder".
#include <string>

class LuaPlaceholderInfo {
public:
    int m_PlaceHolderId = 1;
    std::string m_Name = "Placeholder";
    std::string m_PathImage;
    int m_Status = 0;  // 1 = shown
    std::string m_PathRes;
};
