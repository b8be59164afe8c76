#pragma once
// A record holding one byte array, for logs of binary payload sizes.
#include <optional>
#include <utility>

#include "engine/Types.h"

class ByteArrayWrapper {
public:
    explicit ByteArrayWrapper(std::optional<engine::Bytes> byteArray) : m_ByteArray(std::move(byteArray)) {}

    // "------- Null byte array" without an array, else "------- Length array: " + its length.
    void PrintLength() const;

    std::optional<engine::Bytes> m_ByteArray;
};
