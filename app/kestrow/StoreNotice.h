#pragma once
// The desktop in-app store as the client program uses it: answers from the SDK script's "Store" entry,
// and each completed purchase told to the game server in use as the store itself would tell it
// (PUT <game server>/_store/notice/<userId>?productId=..&transactionId=..), so the stand-in
// server can grant it.
namespace kestrow {

void InstallDesktopStore();

}  // namespace kestrow
