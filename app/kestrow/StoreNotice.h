#pragma once
// The desktop in-app store as the client program uses it: answers from the SDK script's "Store" entry,
// and each completed purchase told to the game server in use as the store itself would tell it
// (PUT <game server>/_store/notice/<userId>?productId=..&transactionId=..), so the stand-in
// server can grant it.
#include <memory>

#include "platform/PublisherPayment.h"

namespace kestrow {

void InstallDesktopStore();

// The publisher payment as the client program uses it: inner's answers, with each successful payment
// told to the game server in use first, as the publisher tells it (PUT <game server>/_store/notice/
// <userId>?productId=<order's product>&transactionId=<order id>); the client hears of the success once
// that notice is done (answered, refused or failed), so its reward waits with the next 116.
std::shared_ptr<platform::PublisherPayment> NoticedPayment(std::shared_ptr<platform::PublisherPayment> inner);
// Puts NoticedPayment over the SDK bridge's payment in place.
void InstallDesktopPayment();

}  // namespace kestrow
