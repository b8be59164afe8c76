#pragma once
// The publisher's in-app payment. The client hands it an order and a callback; the publisher answers
// later, once, with a success flag and text pairs (a "message" pair carries the server's message).
// The client pays through Current(); the desktop form records each order and answers nothing, so tests
// answer for the publisher through the recorded callback.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The publisher's pairs, in the order it gave them.
using PaymentData = std::vector<std::pair<std::string, std::string>>;
using OnPaymentIAPCallback = std::function<void(bool isSuccess, const PaymentData& data)>;

struct PaymentOrder {
    std::string userName;
    std::string productId;
    std::string server;
    std::string orderId;
    std::string orderInfo;
    std::string amount;
    std::string character;
    std::string extraInfo;
    bool operator==(const PaymentOrder&) const = default;
};

class PublisherPayment {
public:
    virtual ~PublisherPayment() = default;
    virtual void DoPaymentIAP(const PaymentOrder& order, OnPaymentIAPCallback onPaymentIAPCallback) = 0;

    // The payment in use: the recording desktop form until Set replaces it.
    static PublisherPayment& Current();
    // Null restores the desktop form.
    static void Set(std::shared_ptr<PublisherPayment> payment);
};

class RecordingPublisherPayment final : public PublisherPayment {
public:
    struct Call {
        PaymentOrder order;
        OnPaymentIAPCallback callback;
    };

    void DoPaymentIAP(const PaymentOrder& order, OnPaymentIAPCallback onPaymentIAPCallback) override {
        calls.push_back({order, std::move(onPaymentIAPCallback)});
    }

    std::vector<Call> calls;
};

}  // namespace platform
