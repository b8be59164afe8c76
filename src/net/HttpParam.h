#pragma once
// One query parameter of a web-service GET.
#include <string>

class HttpParam {
public:
    HttpParam() = default;
    HttpParam(std::string param, std::string value);

    // name + "=" + value with every space of the value written "%20". Nothing else is escaped: request
    // methods escape values that come from the player or the device before they make the parameter.
    std::string GetParam() const;

    std::string m_Param;
    std::string m_Value;
};
