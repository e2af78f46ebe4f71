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
};
