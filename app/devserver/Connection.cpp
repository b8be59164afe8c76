/*
 * Finds a request's socket by trying descriptor numbers in turn and comparing their ports with the
 * request's, then shuts down both directions.
 */
#include "Connection.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace devserver {

namespace {

int PortOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    // -1 matches no real port, so sockets of other families are never chosen.
    return -1;
}

}  // namespace

void ShutDownConnection(const httplib::Request& req) {
    long limit = sysconf(_SC_OPEN_MAX);
    // sysconf may return -1 or a huge limit; the cap bounds the scan.
    if (limit <= 0 || limit > 65536) limit = 65536;
    for (int fd = 0; fd < limit; ++fd) {
        sockaddr_storage local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        // Closed numbers, plain files and listening sockets fail one of these two calls.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) continue;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
        if (PortOf(local) == req.local_port && PortOf(peer) == req.remote_port) {
            shutdown(fd, SHUT_RDWR);
            return;
        }
    }
}

}  // namespace devserver
