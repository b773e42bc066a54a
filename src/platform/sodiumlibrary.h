#pragma once

#include "platform/runtimelibrary.h"

#include <sodium.h>

// The functions of libsodium the program uses, taken from the library at run
// time the first time one is needed, so that a start-up that neither checks
// a password nor seals a secret does not load it.
#define MERAPU_SODIUM_FUNCTIONS(F) \
    F(sodium_init) \
    F(crypto_pwhash_str) \
    F(crypto_pwhash_str_verify) \
    F(randombytes_buf) \
    F(crypto_secretbox_easy) \
    F(crypto_secretbox_open_easy)

struct SodiumFunctions {
    MERAPU_SODIUM_FUNCTIONS(MERAPU_RUNTIME_MEMBER)
    bool resolveFrom(const RuntimeLibrary& library)
    {
        bool whole = true;
        MERAPU_SODIUM_FUNCTIONS(MERAPU_RUNTIME_RESOLVE)
        return whole;
    }
};

// The library's functions, started once (sodium_init); null when the library
// cannot be loaded, lacks one of them or does not start.
const SodiumFunctions* Sodium();
