/*
 * Routes access to the payment service through a ServiceSlot whose default is the form that
 * records orders.
 */
#include "platform/PublisherPayment.h"

#include "platform/ServiceSlot.h"

namespace platform {

using Slot = ServiceSlot<PublisherPayment, RecordingPublisherPayment>;

PublisherPayment& PublisherPayment::Current() { return Slot::Current(); }

void PublisherPayment::Set(std::shared_ptr<PublisherPayment> payment) { Slot::Set(std::move(payment)); }

}  // namespace platform
