// The stand-in server: loopback only, on a free port (or --port N; --port-from N takes N, or the next free
// port after it, saying so, when N is taken): the game server and fixture files.
//   devserver [--port N | --port-from N] [--port-file F] [--data DIR] [--bundle-key KEY.pem] [--player FILE]
// Prints "devserver listening on http://127.0.0.1:PORT" once it accepts connections, and writes the
// port to F when given. SIGINT or SIGTERM stops it cleanly. A key that is no readable regular file, a
// port file that is no regular file or not in an existing folder (status 2), and a fixture value of the
// wrong type (status 1, naming the file and the field) refuse the start.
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
#include <iostream>
#include <string>
#include <thread>

#include "ActionOwners.h"
#include "Fixtures.h"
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

// Why the port cannot go to path, empty when it can: a regular file it replaces, or a new name in an
// existing folder. A device, a pipe, a folder or a link is never replaced.
std::string PortFileRefusal(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return path + " is no regular file";
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!std::filesystem::is_directory(folder.empty() ? "." : folder, ec))
        return "no folder " + folder.string();
    return {};
}

// Written whole under a new temporary name, then renamed, so a reader never sees a partial number.
bool WritePortFile(const std::string& path, int port) {
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    const std::string text = std::to_string(port) + "\n";
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    std::error_code ec;
    // Checked again just before: what took the name since the start is not replaced.
    if (::close(fd) != 0 || !written || !PortFileRefusal(path).empty()) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) std::filesystem::remove(temp, ec);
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
    // The inputs are checked before anything listens, as the client checks its flags.
    if (std::string why; !options.config.bundleKeyFile.empty() &&
                         !devserver::ReadBundleKey(options.config.bundleKeyFile, why)) {
        std::cerr << "devserver: --bundle-key refused (" << why << ")\n";
        return 2;
    }
    if (const std::string why = options.portFile.empty() ? "" : PortFileRefusal(options.portFile);
        !why.empty()) {
        std::cerr << "devserver: --port-file refused (" << why << ")\n";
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
        devserver::AddDevServerRoutes(server, options.config);
    } catch (const devserver::ActionOwners::Conflict& conflict) {
        std::cerr << "devserver: " << conflict.what() << "\n";
        return 1;
    } catch (const devserver::FixtureError& error) {
        std::cerr << "devserver: fixture refused: " << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        // A fixture read by a reader of its own that has no file to name.
        std::cerr << "devserver: a fixture of " << options.config.dataDir.string()
                  << " cannot be read: " << error.what() << "\n";
        return 1;
    }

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
