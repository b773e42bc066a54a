/*
 * Loads and starts libsodium at the first call; the result, null after a failure included, serves
 * every later call.
 */
#include "platform/sodiumlibrary.h"

const SodiumFunctions* Sodium()
{
    static const SodiumFunctions* const started = [] {
        const SodiumFunctions* functions =
            LoadedFunctions<SodiumFunctions>(MERAPU_SODIUM_LIBRARY, RuntimeLibrary::Open::Load);
        return functions && functions->sodium_init() >= 0 ? functions : nullptr;
    }();
    return started;
}
