/*
 * Turns the compile-time flag into a bool callers can test.
 */
#include "startup/LoginDevSwitches.h"

namespace LoginDevSwitches {

bool Enabled() {
#ifdef KESTROW_DEV_LOGIN
    return true;
#else
    return false;
#endif
}

}  // namespace LoginDevSwitches
