/*
 * Checks a condition at run time and, when it is false, prints its source text to stderr and
 * aborts; unlike assert, NDEBUG does not remove it.
 */
#pragma once
// A broken invariant stops the fuzzer with the condition that failed.
#include <cstdio>
#include <cstdlib>

// The do/while (false) makes the expansion one statement, so a check can stand unbraced under an
// if or for.
#define EXIGIR(condicion)                                                                                              \
    do {                                                                                                               \
        if (!(condicion)) {                                                                                            \
            std::fprintf(stderr, "invariant broken: %s\n", #condicion);                                                \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
