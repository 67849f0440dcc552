#pragma once

namespace halvorn {

// Where in the code something happened, for messages about it. It is made of the compilers' builtins
// rather than std::source_location, which clang 14 (the fuzz build) does not give with the standard
// library here. To name a function's caller, take `__builtin_FILE()` and `__builtin_LINE()` as default
// arguments of the function itself: nested in another expression, they name that expression's place.
struct SourcePlace {
    const char* File = "";
    unsigned Line = 0;
};

#define HALVORN_HERE (::halvorn::SourcePlace{__builtin_FILE(), __builtin_LINE()})

}  // namespace halvorn
