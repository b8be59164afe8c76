#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/Shutdown.h"

namespace engine {

namespace {

std::atomic<int>& WriteFault() {
    static std::atomic<int> fault{0};
    static const bool registered = [] {
        RegisterShutdownHook([] { WriteFault() = 0; });
        return true;
    }();
    (void)registered;
    return fault;
}

struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

std::string Describe(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return "is a folder";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "is a device";
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) return "is a pipe or socket";
    return "is not a regular file";
}

std::string Check(const std::string& path, const struct stat& st, uint64_t maxBytes) {
    if (!S_ISREG(st.st_mode)) return path + " " + Describe(st);
    if (static_cast<uint64_t>(st.st_size) > maxBytes)
        return path + " is larger than " + std::to_string(maxBytes) + " bytes";
    return {};
}

}  // namespace

std::string Files::CheckRegular(const std::string& path, uint64_t maxBytes) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return "cannot read " + path + ": " + std::strerror(errno);
    return Check(path, st, maxBytes);
}

std::optional<Bytes> Files::ReadRegular(const std::string& path, uint64_t maxBytes, std::string& why) {
    // Opened without blocking, so a pipe with no writer cannot hold the caller; checked on the open file,
    // so what is read is what was checked.
    Fd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.fd < 0) {
        why = "cannot read " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) {
        why = "cannot read " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (why = Check(path, st, maxBytes); !why.empty()) return std::nullopt;
    Bytes bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    uint8_t chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = "cannot read " + path + ": " + std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        // A file that grows while it is read is held to the same cap.
        if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
            why = path + " is larger than " + std::to_string(maxBytes) + " bytes";
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

std::string Files::WriteErrorText(int err) {
    if (err == ENOSPC || err == EDQUOT) return "disk full";
    return std::strerror(err);
}

bool Files::WriteAll(int fd, const void* data, size_t size, std::string& error) {
    if (const int fault = WriteFault().load(); fault != 0) {
        error = WriteErrorText(fault);
        return false;
    }
    const auto* p = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, p + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = WriteErrorText(n < 0 ? errno : ENOSPC);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool Files::WriteOwnerOnly(const std::string& path, std::string_view data, std::string& error) {
    const std::string tmp = path + ".tmp";
    ::unlink(tmp.c_str());
    bool ok = false;
    {
        Fd out(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (out.fd < 0) {
            error = WriteErrorText(errno);
            return false;
        }
        ok = ::fchmod(out.fd, 0600) == 0;  // exact mode whatever the umask
        if (!ok) error = std::strerror(errno);
        ok = ok && WriteAll(out.fd, data.data(), data.size(), error);
        if (ok && ::fsync(out.fd) != 0) {
            error = WriteErrorText(errno);
            ok = false;
        }
        if (ok) {
            const int fd = out.fd;
            out.fd = -1;
            if (::close(fd) != 0) {
                error = WriteErrorText(errno);
                ok = false;
            }
        }
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        error = WriteErrorText(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself lasts only once the folder is synced.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0) ::fsync(dir.fd);
    return true;
}

void Files::FailWritesForTesting(int err) { WriteFault() = err; }

}  // namespace engine
