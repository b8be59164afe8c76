#pragma once
// The stand-in game server.
//
// PUT /i/{ids}/{userId}: the body is a RequestData; the reply is a ResponseData with one action per
// requested action, in order, each answered by the action's one owner: the kept sample player
// (PlayerState.h; its battles are the records of <data>/devserver/battles, BattleReplies.h), the account
// actions, the hub file (HubReplies.h) or the payload stored in <data>/devserver/game/<actionId>.hex (the
// payload bytes as hex digits; blanks and "#" comments ignored); an action without an owner gets no payload.
// Each owner claims its actions when the routes are added: a second claim of one action id throws
// ActionOwners::Conflict naming both owners, and the server does not start. A body that is not a
// RequestData gets 400.
//
// POST /_fault/{mode} switches how the following PUTs end (204; 404 for an unknown mode):
//   none      answer as above
//   refuse    close the connection before any byte of a reply
//   stall     answer nothing for 20 s (past the client's time-out), then 503; a switch of mode
//             meanwhile ends the wait and the reply follows the new mode
//   reset     promise the whole reply, send half of it, close
//   truncate  a complete HTTP reply whose body lacks the reply's last byte
//   garbage   a complete HTTP reply whose body is not a protocol message
//   empty     a ResponseData without actions
//
// The line-up rules (279) and the pets (360-366) answer from the sample player's kept state
// (PlayerState.h), which the requests change while the server runs; GET /_player/requests lists the
// action ids asked so far, in order, comma-separated. POST /_player/arena/{newbie|normal|push} switches
// the arenas (ArenaState.h): the player a crystal crown newbie or not, or the new-record pushes armed.
//
// POST /_player/guild/{0-3|none} puts the player in the sample guild (guildfund.json) at that server
// position, or in none; POST /_player/pelk/{n} gives the player n Pelk (204): switches for guild tests.
//
// POST /_player/guildwar/{0|1|2} starts the guild war's phase of that status (no war, preparation,
// battle) now (204); the war otherwise moves through them on the clock (GuildWarState.h).
//
// POST /_player/drop/{ids|none} (ids comma-separated) leaves the answers to those actions out of the
// replies until the next such POST (204): a server that answers only part of a batch.
#include "Routes.h"

namespace devserver {

void AddGameServerRoutes(httplib::Server& server, const Config& config);

}  // namespace devserver
