#pragma once
// Ending an exchange from inside a handler, for the fault modes.
namespace httplib {
struct Request;
}

namespace devserver {

// The server library keeps the connection's socket to itself; the request's two ports name it.
// Shutting it down (not closing: the library still owns the descriptor) ends the exchange before any
// reply byte, as a refused connection does for the client.
void ShutDownConnection(const httplib::Request& req);

}  // namespace devserver
