// The stand-in server: loopback only, on a free port (or --port N; --port-from N takes N, or the next free
// port after it, saying so, when N is taken): the game server and fixture files.
//   devserver [--port N | --port-from N] [--port-file F] [--data DIR] [--bundle-key KEY.pem] [--player FILE]
// Prints "devserver listening on http://127.0.0.1:PORT" once it accepts connections, and writes the
// port to F when given. SIGINT or SIGTERM stops it cleanly.
#include <httplib.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "ActionOwners.h"
#include "GameServer.h"
#include "Routes.h"

namespace {

struct Options {
    int port = 0;           // 0: any free port
    bool nextFree = false;  // port taken: the next free one after it
    std::string portFile;
    devserver::Config config;
};

bool ParseArgs(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) return false;
        std::string value = argv[++i];
        if (arg == "--port" || arg == "--port-from") {
            char* end = nullptr;
            long port = std::strtol(value.c_str(), &end, 10);
            if (*end != '\0' || port <= 0 || port > 65535) return false;
            out.port = static_cast<int>(port);
            out.nextFree = arg == "--port-from";
        } else if (arg == "--port-file") {
            out.portFile = value;
        } else if (arg == "--data") {
            out.config.dataDir = value;
        } else if (arg == "--player") {
            // A file name in the player folder, never a path out of it.
            if (value.empty() || value.find('/') != std::string::npos ||
                value.find("..") != std::string::npos)
                return false;
            out.config.playerFile = value;
        } else if (arg == "--bundle-key") {
            out.config.bundleKeyFile = value;
        } else {
            return false;
        }
    }
    return true;
}

// Written whole under a temporary name, then renamed, so a reader never sees a partial number.
bool WritePortFile(const std::string& path, int port) {
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << port << "\n";
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArgs(argc, argv, options)) {
        std::cerr << "usage: devserver [--port N | --port-from N] [--port-file FILE] [--data DIR] "
                     "[--bundle-key KEY.pem] [--player FILE]\n";
        return 2;
    }

    // Signals are taken by sigwait below; every thread started from here inherits the block.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    httplib::Server server;
    // One request per connection: a stop would otherwise wait out the keep-alive time of idle
    // connections; on loopback a new connection costs next to nothing.
    server.set_keep_alive_max_count(1);
    // A reply's head and body go out at once: with Nagle's rule the body waits for the client's
    // delayed acknowledgement (about 40 ms a request on loopback).
    server.set_tcp_nodelay(true);
    // Without the library's SO_REUSEPORT: a port another server listens on is refused, not shared.
    server.set_socket_options([](int sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    try {
        devserver::AddGameServerRoutes(server, options.config);
    } catch (const devserver::ActionOwners::Conflict& conflict) {
        std::cerr << "devserver: " << conflict.what() << "\n";
        return 1;
    }
    devserver::AddDevServerRoutes(server, options.config);

    int port = options.port;
    if (port == 0) {
        port = server.bind_to_any_port("127.0.0.1");
    } else if (options.nextFree) {
        // A few ports on: a second copy, or another program, may hold the first.
        constexpr int kTries = 100;
        while (port < options.port + kTries && port <= 65535 && !server.bind_to_port("127.0.0.1", port))
            ++port;
        if (port >= options.port + kTries || port > 65535) port = -1;
        if (port > 0 && port != options.port)
            std::cerr << "devserver: port " << options.port << " is taken; listening on " << port
                      << " instead\n";
    } else if (!server.bind_to_port("127.0.0.1", port)) {
        port = -1;
    }
    if (port <= 0) {
        const int error = errno;
        std::cerr << "devserver: cannot listen on 127.0.0.1"
                  << (options.port ? ":" + std::to_string(options.port) : "") << ": " << std::strerror(error)
                  << "\n";
        return 1;
    }

    std::atomic<bool> listenFailed = false;
    std::thread serving([&] {
        if (!server.listen_after_bind()) {
            listenFailed = true;
            kill(getpid(), SIGTERM);  // wakes the sigwait below
        }
    });
    if (!options.portFile.empty() && !WritePortFile(options.portFile, port)) {
        std::cerr << "devserver: cannot write " << options.portFile << "\n";
    }
    std::cout << "devserver listening on http://127.0.0.1:" << port << std::endl;

    int signal = 0;
    sigwait(&stopSignals, &signal);
    // stop() does nothing until the accept loop runs; a signal may come sooner.
    while (!listenFailed && !server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server.stop();
    serving.join();
    return listenFailed ? 1 : 0;
}
