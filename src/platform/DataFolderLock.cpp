/*
 * Makes the data folder, opens a descriptor on it and takes an exclusive `flock` through that
 * descriptor, which the destructor closes to let the lock go.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Log.h"

namespace kerbside {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) == 0) {
        // Close-on-exec keeps a program that the game starts from inheriting the descriptor and
        // holding the lock after the game ends.
        descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (descriptor < 0) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        Fail("Cannot write to the data folder {}: {}", folder.string(), reason);
    }
    // On a file system that has no locks the game runs without one.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws.
        close(descriptor);
        Fail("Another copy of the game is using the data folder {}", folder.string());
    }
}

DataFolderLock::~DataFolderLock() {
    close(descriptor);
}

}  // namespace kerbside
