#pragma once
// The publisher payment as the running client makes it: each order goes to the publisher SDK
// through the bridge's DoPaymentIAP, and the SDK's "PaymentIAP" answer comes back to the order's
// callback. The app puts it in place at start-up (platform::PublisherPayment::Set).
#include "platform/PublisherPayment.h"

class SdkBridgePayment final : public platform::PublisherPayment {
public:
    void DoPaymentIAP(const platform::PaymentOrder& order,
                      platform::OnPaymentIAPCallback onPaymentIAPCallback) override;
};
