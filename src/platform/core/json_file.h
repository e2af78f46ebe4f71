#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace eng {

// A JSON object kept in a file of the data folder, read once at start (never through a link,
// never blocking, at most 16 MB, nested at most 64 deep, no name twice in one object). What
// cannot be read is kept byte for byte: set aside under a free name, or left where it is when
// that fails; then the owner must never write the file (it plays from memory).
class JsonFile {
public:
    enum class State {
        Absent,    // no file yet: start empty, save freely
        Read,      // an object
        SetAside,  // not a JSON object; moved aside, start empty, save freely
        Locked,    // there, but it could not be read or moved aside: never write it
    };

    // `what` names the file in messages ("store file").
    JsonFile(std::string path, std::string what);

    // One error line for SetAside and Locked.
    State Read(nlohmann::json& out);
    // After a Read: part of the object could not be used. Keeps a copy of the file's bytes
    // aside, with one error line saying why and where. False when no copy could be made: the
    // file must then not be written.
    bool KeepCopy(const std::string& why);

    const std::string& path() const { return path_; }

private:
    State SetAside(const std::string& why);  // with its one error line
    std::string path_, what_, text_;
};

}  // namespace eng
