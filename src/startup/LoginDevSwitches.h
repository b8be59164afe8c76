#pragma once
// The login screen's developer switches: the developer e-mail that moves the account service to the
// test network, the diagnostic codes, the domain box and the login by a bare publisher id. They are
// compiled only into developer builds (CMake option KESTROW_DEV_LOGIN, off by default) and carry no
// values of their own: each reads a setting, and an unset setting switches nothing.
#include <string>

namespace LoginDevSwitches {

// Settings read by the switches (developer builds only).
inline constexpr const char* KEY_DEV_EMAIL = "key_dev_email";
inline constexpr const char* KEY_DEV_CODE_USER = "key_dev_code_user";
inline constexpr const char* KEY_DEV_CODE_NETWORK = "key_dev_code_network";
inline constexpr const char* KEY_DEV_CODE_CP = "key_dev_code_cp";

// Whether this build has the switches.
bool Enabled();

}  // namespace LoginDevSwitches
