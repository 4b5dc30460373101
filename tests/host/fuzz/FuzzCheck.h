#pragma once
#include <cstdio>
#include <cstdlib>

// A promise of the code under test that an input broke: said on stderr,
// then a crash, so that libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                        \
    ((condition) ? (void)0                                                                           \
                 : (std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition), \
                    std::abort()))
