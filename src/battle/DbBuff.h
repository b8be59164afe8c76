#pragma once
// The buff and debuff legend of the battle's counter popup: one row of "db_buff" or "db_debuff".
#include <string>

class DbBuff {
public:
    std::string imgUrl;  // icon name under "Images/Battle/IconBuff/"
    std::string desc;
};

class DbDeBuff {
public:
    std::string imgUrl;
    std::string desc;
};
