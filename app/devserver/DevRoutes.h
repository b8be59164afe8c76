#pragma once
// The developer servers the tools talk to (test game server, live-stream server, battle-log server),
// played under "/dev" in the game server's batch form: PUT /dev/i/{ids}/{userId} with a RequestData,
// answered by a ResponseData with one action per asked action, in order, from the developer states
// (each with `static bool Answers(int)` and `Answer(actionId, asked numbers, request bytes)`); an action
// no state answers comes back without a payload. A body that is not a RequestData gets 400.
//
// Every request is recorded: GET /_dev/requests answers a JSON array, oldest first, of
// {"path", "actions": [ids], "session": the RequestData's session, "headers": {name: value}}, so a test
// can see what reached "/dev" and with which credentials.
#include "Routes.h"

namespace devserver {

void AddDevRoutes(httplib::Server& server, const Config& config);

}  // namespace devserver
