#pragma once
// A JSON text nested depth levels deep, in arrays or in objects, around the number 1.
#include <string>

inline std::string NestedJson(int depth, bool objects) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += objects ? "{\"a\":" : "[";
    text += "1";
    for (int i = 0; i < depth; ++i) text += objects ? "}" : "]";
    return text;
}
