/*
 * Saves through the inner store and, only on success, calls the page's flush hook if present.
 */
#include "platform/backend/web_store.h"
#include <emscripten.h>

namespace eng {

bool WebStore::Save() {
    bool saved = inner_->Save();
    if (saved) Flush();
    return saved;
}

void WebStore::Flush() {
    EM_ASM({
        if (Module.tiptoeFlush) Module.tiptoeFlush();
    });
}

}  // namespace eng
