#pragma once
#include <memory>
#include <string>

// One game per data folder: an exclusive lock on the folder's lock file, held from Acquire until the
// lock is destroyed (the system drops it when the process ends, however it ends). Two stores on one file
// would each write their own record over the other's.
class DataDirectoryLock {
public:
    static constexpr const char* fileName = "digsite.lock";

    // Takes the lock of directory (which must exist) without waiting. nullptr with error set when another
    // process holds it or the lock file cannot be made; the error names the folder.
    static std::unique_ptr<DataDirectoryLock> Acquire(const std::string& directory, std::string& error);

    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    const std::string& directory() const { return folder; }

private:
    DataDirectoryLock(int fd, std::string folder) : fd(fd), folder(std::move(folder)) {}

    int fd = -1;
    std::string folder;
};
