#pragma once
// Base of the special panels' event records: name, description and banner picture.
#include <string>
#include <utility>

class SpEventDataBase {
public:
    SpEventDataBase() = default;
    SpEventDataBase(std::string name, std::string desc, std::string pathImageBanner)
        : m_PathImageBanner(std::move(pathImageBanner)), m_EventName(std::move(name)), m_EventDesc(std::move(desc)) {}
    virtual ~SpEventDataBase() = default;

    std::string m_PathImageBanner;
    std::string m_EventName;
    std::string m_EventDesc;
};
