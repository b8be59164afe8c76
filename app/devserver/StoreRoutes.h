#pragma once
// The store's side of the stand-in server, over the sample player's kept state:
//   PUT /_store/notice/{userId}?productId=..&transactionId=..: the store's notice of a completed
//     purchase (204; 400 without both values, 409 for a transaction told before or an unknown product);
//     the reward comes with the game server's next answer to 116;
//   GET /topupInfo: the account service's top-up flags, {"firstGoldTopup", "monCard100000",
//     "monCard200000"}.
#include <memory>

namespace httplib {
class Server;
}

namespace devserver {

class PlayerState;

void AddStoreRoutes(httplib::Server& server, std::shared_ptr<PlayerState> kept);

}  // namespace devserver
