// Built into every program of a build with the address sanitizer, so that these options hold however the program is
// started. Options given in ASAN_OPTIONS are read after these, and win.

extern "C" const char* __asan_default_options();

extern "C" const char* __asan_default_options() {
    // The leak check looks for the thread storage of a library loaded at run time (the graphics driver's, for one) by
    // guessing at the heap block that holds it. A block that starts 16 bytes past a page boundary fools the guess: the
    // check then reads a range to scan out of the block's header and crashes. Those blocks are reached through the
    // thread's own storage in any case, so leaving the guess out costs the check nothing.
    return "intercept_tls_get_addr=0";
}
