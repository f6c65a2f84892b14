#pragma once
// The fuzz targets' verdict on a broken property: print what broke and abort, so that libFuzzer
// keeps the input as a crash.

#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void Require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

} // namespace fuzz
