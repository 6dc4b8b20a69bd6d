#pragma once

#include <filesystem>

namespace kerbside {

/// Keeps a second copy of the game out of the data folder for as long as it exists. A killed process leaves no lock.
class DataFolderLock {
public:
    /// Makes the folder if need be. Throws when it cannot be written or is in use.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int descriptor = -1;
};

}  // namespace kerbside
