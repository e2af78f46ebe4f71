#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace eng {

// Reads a file the game keeps (or is handed) in its folders, as nothing else planted there can
// make it misbehave: a link is not followed, a FIFO or a device does not block or stream without
// end, and nothing larger than the cap is read.
class StoredFile {
public:
    static constexpr size_t MAX_BYTES = 16u << 20;

    enum class State {
        Absent,    // no such file (or folder)
        Read,      // `text` holds the whole file
        Unusable,  // there, but not something to read: `why` says what (a link, a FIFO, too large)
        Failed,    // a regular file that could not be read: `why` holds the system's reason
    };
    static State Read(const std::string& path, std::string& text, std::string& why, size_t maxBytes = MAX_BYTES);
    // The same checks, the bytes handed to `sink` piece by piece as they come, with the file's
    // size (a large file need not be held whole); a sink that returns false stops the read, which
    // is then Failed.
    using Sink = std::function<bool(const char* piece, size_t n, size_t fileSize)>;
    static State ReadPieces(const std::string& path, const Sink& sink, std::string& why, size_t maxBytes = MAX_BYTES);
};

}  // namespace eng
