/*
 * Connects the sign-in service's static access to its shared slot, which creates the silent
 * desktop form when needed.
 */
#include "platform/SocialSignIn.h"

#include <utility>

#include "platform/ServiceSlot.h"

namespace platform {

namespace {
using Slot = ServiceSlot<SocialSignIn, DesktopSocialSignIn>;
}

SocialSignIn& SocialSignIn::Current() { return Slot::Current(); }

void SocialSignIn::Set(std::shared_ptr<SocialSignIn> service) { Slot::Set(std::move(service)); }

}  // namespace platform
