// Built into every program of a build with the address sanitizer, so that these options hold however the program is
// started. Options given in ASAN_OPTIONS or LSAN_OPTIONS are read after these, and win.

// The runtime looks this up by name; it takes the place of the runtime's own, empty, defaults.
extern "C" const char* __asan_default_options();

extern "C" const char* __asan_default_options() {
    // The leak check tries to tell the bounds of a loaded library's thread storage (the graphics driver's, for one) by
    // reading the 16 bytes before the heap block that holds it as the C library's header. This C library keeps no such
    // header there, so the guess finds nothing, except for a block that starts 16 bytes past a page boundary: there it
    // reads the sanitizer's own chunk header as a range to scan, and crashes. Without the guess, every such block is
    // treated as the others always were.
    return "intercept_tls_get_addr=0";
}
