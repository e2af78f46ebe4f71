/*
 * Debug-build check that walks the fields in list order and reports each unset one at the caller's
 * file and line.
 */
#include "platform/core/wiring.h"

#ifndef NDEBUG
#include <string>

#include "platform/core/component.h"
#include "platform/core/engine_assert.h"
#include "platform/core/game_object.h"

namespace eng {

void Wiring::Check(const Component* owner, std::initializer_list<Field> fields, const char* file, int line) {
    if (!owner) Assert::Fail(file, line, "owner", "a build returned no component to check");
    for (const Field& f : fields)
        if (!f.set) {
            // The object's path goes first, so the report tells which instance lacks the field.
            std::string what = owner->gameObject()->Path() + " " + f.name;
            Assert::Fail(file, line, what.c_str(), "not set by its build");
        }
}

}  // namespace eng
#endif
