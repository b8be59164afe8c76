// Data helpers of Utils: the binary object form, the failed-request record and the MD5 text.
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/Debug.h"
#include "engine/JsonReader.h"
#include "frame/utils/MD5.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"

namespace Utils {

// Converts records between JSON text and CBOR and turns a digest into hex text.
// SerializeRecordText parses JSON and re-encodes it, and DeserializeRecordText reverses that. The
// two treat failure differently: writing logs and rethrows, while reading logs and returns
// nullopt.
std::optional<engine::Bytes> SerializeRecordText(const std::string* jsonText) {
    if (!jsonText) return std::nullopt;
    try {
        std::string why;
        const nlohmann::json doc = engine::ReadJson(*jsonText, &why);
        // ReadJson reports bad text through a discarded value, so it is turned into an exception
        // here to share the logging and rethrow below.
        if (doc.is_discarded()) throw std::runtime_error(why);
        return nlohmann::json::to_cbor(doc);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Failed to serialize. Reason: ") + e.what());
        throw;
    }
}

std::optional<std::string> DeserializeRecordText(const engine::Bytes* bytes) {
    if (!bytes) return std::nullopt;
    try {
        // from_cbor throws on malformed or left-over bytes, and dump throws on strings that are
        // not UTF-8; both end in the handler.
        return nlohmann::json::from_cbor(*bytes).dump();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Failed to deserialize. Reason: ") + e.what());
        return std::nullopt;
    }
}

pbdson::PbAction GenNetworkErrorPbAction(int serviceId) {
    return NetworkController::GenNetworkErrorPbAction(serviceId);
}

std::string Md5Sum(std::string_view input) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (uint8_t byte : MD5::GetMd5Bytes(input)) {
        // High half first: byte 0x3a gives "3a".
        text += kHex[byte >> 4];
        text += kHex[byte & 0x0f];
    }
    return text;
}

}  // namespace Utils
