#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// What the fuzz targets share: a quiet log, a scratch folder of their own, file helpers.
class FuzzSupport {
public:
    // Silences the log once; returns the input as text.
    static std::string Text(const uint8_t* data, size_t size);
    // An empty folder for this process, emptied again on every call (in memory where the
    // system offers it, so the store's fsyncs stay cheap).
    static const std::string& FreshFolder();
    static std::string Read(const std::string& path, bool& exists);
    static void Write(const std::string& path, const std::string& text);
    // Whether `text` is kept, byte for byte, in `path` or in one of its set-aside files.
    static bool KeptSomewhere(const std::string& path, const std::string& text);
    // Stops the run with a message; libFuzzer then saves the input.
    [[noreturn]] static void Fail(const std::string& why);
};
