#pragma once
#include <string>

namespace eng {

// One writer per data folder: the running game holds a lock on it for as long as it runs. A
// second copy on the same folder does not get it; it plays, and writes nothing there.
class DataLock {
public:
    // Decides once: takes the folder's lock, or learns that another copy holds it.
    explicit DataLock(const std::string& dataFolder);
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;

    bool held() const { return held_; }
    // A second window: asks the copy that holds the lock (when it is this same program) to
    // bring its window to the front. Quietly nothing where that cannot be told.
    void RaiseHolder() const;
    // The one line the game logs and shows when the lock is not held.
    static constexpr const char* OTHER_COPY =
        "Tiptoe is already open on this player's data elsewhere: this copy plays, but saves nothing";
    static constexpr const char* FILE_NAME = ".lock";

private:
    int handle_ = -1;  // the lock file, open for as long as the lock is held
    bool held_ = false;
    int holder_ = 0;   // the process id the holder wrote into the lock file
};

}  // namespace eng
