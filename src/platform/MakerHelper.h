#pragma once
// The maker's device helper: facts the device knows and the engine does not (the mobile operator).
// The client asks through Current(); the desktop form answers what it was given (nothing by default).
#include <memory>
#include <optional>
#include <string>

namespace platform {

class MakerHelper {
public:
    virtual ~MakerHelper() = default;
    // The mobile network operator's name; nullopt when the device gives none. May throw.
    virtual std::optional<std::string> getCarrierName() = 0;

    // The helper in use: the desktop form until Set replaces it.
    static MakerHelper& Current();
    // Null restores the desktop form.
    static void Set(std::shared_ptr<MakerHelper> helper);
};

class DesktopMakerHelper final : public MakerHelper {
public:
    std::optional<std::string> getCarrierName() override { return carrierName; }

    // No operator on a desktop.
    std::optional<std::string> carrierName;
};

}  // namespace platform
