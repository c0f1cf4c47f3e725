// Linked into every program of a sanitizer build: the address sanitizer's options that the build needs
// whatever the environment says.
//
// intercept_tls_get_addr=0: the runtime's watch on the thread-local blocks of libraries that are loaded
// at run time guesses how the C library laid out each block from the 16 bytes before it. This C library
// takes those blocks from malloc, which is the sanitizer's own, so when a block happens to start 16 bytes
// into a page the guess reads the sanitizer's own record of the allocation instead, and the leak check at
// exit scans from an address such as 0x9498 and dies ("Tracer caught signal 11"). Where a block lands
// shifts with any allocation made before it, in the game or its driver. The leak check keeps what those
// blocks point to alive all the same: it counts every allocation that the loader makes as reachable.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
