#include "platform/storage/DataDirectoryLock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

std::unique_ptr<DataDirectoryLock> DataDirectoryLock::Acquire(const std::string& directory,
                                                              std::string& error) {
    const std::string path = (std::filesystem::path(directory) / fileName).string();
    // Opening an existing lock file changes nothing in it, so a refused second game leaves the folder as
    // it was.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot make the lock file of the data folder " + directory + ": " + std::strerror(errno);
        return nullptr;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        close(fd);
        error =
            cause == EWOULDBLOCK
                ? "the data folder " + directory + " is in use by another digsite; one game per data folder"
                : "cannot lock the data folder " + directory + ": " + std::strerror(cause);
        return nullptr;
    }
    return std::unique_ptr<DataDirectoryLock>(new DataDirectoryLock(fd, directory));
}

DataDirectoryLock::~DataDirectoryLock() {
    if (fd >= 0) close(fd);  // closing the only descriptor drops the lock
}
