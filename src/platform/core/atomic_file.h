#pragma once
#include <string>

namespace eng {

// Replaces a file so that a crash or power loss leaves the old text or the new, never a mix:
// temporary file, fsync, rename, fsync of the folder. Temporary names are unique and made
// exclusively, never through a link, so two writers or a planted file cannot meet in one.
class AtomicFile {
public:
    // False with `error` set when it could not be written (the old file stays).
    // `beforeRename` (tests) runs between writing the temporary file and the rename; returning
    // false stops there, as a crash would.
    static bool Write(const std::string& path, const std::string& text, std::string& error,
                      bool (*beforeRename)() = nullptr);
    // Moves an unreadable file out of the way under `path.unreadable` (then `.unreadable.1`, ...);
    // an earlier file kept aside is never replaced, even by a racing writer. Returns the new name,
    // empty when it could not be moved (then the file is where it was).
    static std::string SetAside(const std::string& path);
    // Keeps `text` (the file's bytes) under the first free name of the same series, leaving the
    // file itself in place. Returns the name, empty when no copy could be made.
    static std::string KeepCopy(const std::string& path, const std::string& text);
    // A new temporary file beside `path` under a unique name (returned in `tmp`), made with
    // O_CREAT|O_EXCL|O_NOFOLLOW: open for writing, or -1 with errno set.
    static int CreateTemporary(const std::string& path, std::string& tmp);
    // Removes the temporary files a crashed writer left in `dir` (only the one writer may call it).
    static void RemoveTemporaries(const std::string& dir);
    // How many names the series tries before giving up.
    static constexpr int ASIDE_NAMES = 1000;
};

}  // namespace eng
