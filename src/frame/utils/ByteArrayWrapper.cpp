/*
 * Logs the payload size, keeping an absent array apart from an empty one, which logs 0.
 */
#include "frame/utils/ByteArrayWrapper.h"

#include <string>

#include "engine/Debug.h"

void ByteArrayWrapper::PrintLength() const {
    if (!m_ByteArray)
        engine::Debug::Log("------- Null byte array");
    else
        engine::Debug::Log("------- Length array: " + std::to_string(m_ByteArray->size()));
}
