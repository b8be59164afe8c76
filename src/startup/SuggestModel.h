#pragma once
// The suggestion guide ("db_cfg_suggest") and the local-notification texts ("db_message_notification").
#include <string>
#include <vector>

class DataSuggestItemModel {
public:
    std::string m_Title;
    int m_Pos = 0;
};

class SuggestModel {
public:
    int m_Id = 0;  // the row's position
    std::string m_Header;
    std::vector<DataSuggestItemModel> m_ListItem;
};

class NotificationInfor {
public:
    int m_Id = 0;
    std::string m_Name;  // the title
    std::string m_Message;
};
