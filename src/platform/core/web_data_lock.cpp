#include "platform/core/data_lock.h"
#include <emscripten.h>

namespace eng {

// In the browser the page holds the lock: a Web Lock taken before the program starts, which the
// browser frees when the tab goes. Only the tab holding it ever writes the record's storage.
DataLock::DataLock(const std::string&) {
    handle_ = -1;  // no file and no holder's process to tell of here
    holder_ = 0;
    held_ = EM_ASM_INT({ return Module.tiptoeRecord && Module.tiptoeRecord.held ? 1 : 0; }) != 0;
}

// A tab cannot bring another to the front.
void DataLock::RaiseHolder() const {}

DataLock::~DataLock() = default;

}  // namespace eng
