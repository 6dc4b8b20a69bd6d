// usage: leak_check_on_threads LIBRARY [--leak]
// Ends with heap blocks held in the thread storage of a library loaded at run time, as the graphics driver holds them:
// on threads that are still waiting, and on the main thread. The leak check at exit must look through that storage
// without crashing there and without reporting those blocks. With --leak, one block is also dropped, and the check
// must report that block alone.

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <latch>
#include <string_view>
#include <thread>
#include <vector>

// Where a block is held for a moment before it is dropped.
int* volatile dropped = nullptr;

int main(int argc, char** argv) {
    void* library = argc > 1 ? dlopen(argv[1], RTLD_NOW) : nullptr;
    using Hold = const void* (*)(void*);
    const auto hold = library ? reinterpret_cast<Hold>(dlsym(library, "Hold")) : nullptr;
    if (!hold) {
        std::fprintf(stderr, "cannot load the library: %s\n", dlerror());
        return 2;
    }

    // The check used to crash on storage that starts 16 bytes past a page boundary. Where the main thread's storage
    // lands depends on everything allocated before it, but a new thread's storage of this size is the first block of
    // a fresh batch, and so lands there. Several threads make sure of it, and the program fails if none did.
    constexpr int threads = 16;
    std::vector<std::uintptr_t> pageOffsets(threads);
    static std::latch ready(threads);
    for (int i = 0; i < threads; ++i) {
        std::thread([&, i] {
            // Only the offset is kept: the check must find the storage on its own.
            pageOffsets[i] = reinterpret_cast<std::uintptr_t>(hold(nullptr)) % 4096;
            hold(new int(i));
            ready.count_down();
            std::latch(1).wait();  // for ever
        }).detach();
    }
    ready.wait();
    int pastAPage = 0;
    for (const std::uintptr_t offset : pageOffsets) pastAPage += offset == 16;
    if (pastAPage == 0) {
        std::fprintf(stderr, "no thread's storage starts 16 bytes past a page boundary\n");
        return 3;
    }
    hold(new int(-1));

    // Dropped on a thread that has ended, so that no stale copy of the address stays on a stack that the check reads.
    if (argc > 2 && std::string_view(argv[2]) == "--leak") {
        std::thread([] {
            dropped = new int[4];
            dropped = nullptr;
        }).join();
    }
    return 0;
}
