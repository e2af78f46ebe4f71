#pragma once
#include <initializer_list>
#include <memory>
#include <vector>

namespace eng {

class Component;

// What a build must have set on the components it made: checked once the build is done, so a
// field left unset stops a dev or sanitized build with the owner's path and the field's name.
// Gone in release, like ENG_ASSERT. Only for what the code itself wires, never outside data.
class Wiring {
public:
    struct Field {
        const char* name;
        bool set;
    };
    template <class T> static bool Set(T* p) { return p != nullptr; }
    template <class T> static bool Set(const std::shared_ptr<T>& p) { return p != nullptr; }
    // A list is wired when it holds something and nothing in it is missing.
    template <class T> static bool Set(const std::vector<T*>& list) {
        for (T* p : list)
            if (!p) return false;
        return !list.empty();
    }

    // The place reported is the caller's (the builtins stand where the call is, in GCC and clang
    // alike; the browser's and the fuzzers' libraries have no std::source_location).
    static void Check(const Component* owner, std::initializer_list<Field> fields, const char* file = __builtin_FILE(),
                      int line = __builtin_LINE());
};

#ifdef NDEBUG
inline void Wiring::Check(const Component*, std::initializer_list<Field>, const char*, int) {}
#endif

}  // namespace eng

#define ENG_WIRED(obj, field) ::eng::Wiring::Field{#field, ::eng::Wiring::Set((obj)->field)}
