/*
 * Builds one name=value piece of a query: name "q" with value "a b" gives "q=a%20b".
 */
#include "net/HttpParam.h"

#include <utility>

HttpParam::HttpParam(std::string param, std::string value)
    : m_Param(std::move(param)), m_Value(std::move(value)) {}

std::string HttpParam::GetParam() const {
    std::string out = m_Param + "=";
    out.reserve(out.size() + m_Value.size());
    for (char c : m_Value) {
        if (c == ' ')
            out += "%20";
        else
            out += c;
    }
    return out;
}
