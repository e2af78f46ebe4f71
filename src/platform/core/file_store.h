#pragma once
#include "platform/core/memory_store.h"
#include <string>

namespace eng {

// prefs.json in the data folder: one JSON object of strings, replaced atomically on Save
// (temporary file, fsync, rename, fsync of the folder). A folder that cannot be written is
// reported once and the values live on in memory. A file that cannot be read is set aside; one
// that cannot even be kept aside is never written over.
class FileStore : public MemoryStore {
public:
    explicit FileStore(std::string dir);
    bool Save() override;
    const std::string& path() const { return path_; }
    bool writable() const { return !failedReported_ && !locked_ && !readOnly_; }
    // Another copy of the game writes this folder: keep everything in memory.
    void SetReadOnly() { readOnly_ = true; }

    // Tests: called between writing the temporary file and the rename; returning false aborts
    // the save there, as a crash would.
    static bool (*beforeRename)();

private:
    std::string dir_, path_;
    bool failedReported_ = false;
    bool locked_ = false;  // the file on disk holds what we could not read nor keep aside
    bool readOnly_ = false;
};

}  // namespace eng
