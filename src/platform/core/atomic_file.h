#pragma once
#include <string>

// Replaces a file so that a crash or power loss leaves the old text or the new, never a mix:
// temporary file, fsync, rename, fsync of the folder.
class AtomicFile {
public:
    // False with `error` set when it could not be written (the old file stays).
    // `beforeRename` (tests) runs between writing the temporary file and the rename; returning
    // false stops there, as a crash would.
    static bool Write(const std::string& path, const std::string& text, std::string& error,
                      bool (*beforeRename)() = nullptr);
    // Moves an unreadable file out of the way under `path.unreadable` (then `.unreadable.1`, ...,
    // so an earlier one kept aside is never overwritten). Returns the new name, empty on failure.
    static std::string SetAside(const std::string& path);
};
