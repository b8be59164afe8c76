/*
 * Hands a payment order to the SDK bridge as separate texts and turns the answer's map into
 * PaymentData for the order's callback.
 */
#include "startup/SdkBridgePayment.h"

#include <map>
#include <string>
#include <utility>

#include "startup/SdkBrigdeSerivce.h"

void SdkBridgePayment::DoPaymentIAP(const platform::PaymentOrder& order,
                                    platform::OnPaymentIAPCallback onPaymentIAPCallback) {
    SdkBrigdeSerivce::Api()->DoPaymentIAP(
        order.userName, order.productId, order.server, order.orderId, order.orderInfo, order.amount,
        order.character, order.extraInfo,
        [callback = std::move(onPaymentIAPCallback)](bool isSuccess,
                                                     const std::map<std::string, std::string>& data) {
            // The wrapper is stored in the bridge even for an empty callback, so the test has to
            // be made here.
            if (callback) callback(isSuccess, platform::PaymentData(data.begin(), data.end()));
        });
}
