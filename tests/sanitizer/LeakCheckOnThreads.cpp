// usage: leak_check_on_threads LIBRARY [--leak]
// Ends with threads alive that hold heap blocks in the thread storage of a library loaded at run time, as the graphics
// driver leaves them, so that the leak check at exit must look through that storage: it must neither crash there nor
// report those blocks. With --leak, one block is also dropped, and the check must report it.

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
    if (!library) {
        std::fprintf(stderr, "cannot load the library: %s\n", dlerror());
        return 2;
    }
    using Hold = const void* (*)(void*);
    const auto hold = reinterpret_cast<Hold>(dlsym(library, "Hold"));

    // The runtime's guess goes wrong for storage 16 bytes past a page boundary, which is where a new thread's storage
    // of this size lands; the program says so if the heap ever places it elsewhere, since the case would then be lost.
    constexpr int threads = 16;
    std::vector<std::uintptr_t> pageOffsets(threads);
    std::latch ready(threads);
    for (int i = 0; i < threads; ++i) {
        std::thread([&, i] {
            // Only the offset is kept, since the address itself would keep the storage reachable.
            pageOffsets[i] = reinterpret_cast<std::uintptr_t>(hold(nullptr)) % 4096;
            hold(new int(i));
            ready.count_down();
            std::latch(1).wait();
        }).detach();
    }
    ready.wait();
    int pastAPage = 0;
    for (const std::uintptr_t offset : pageOffsets) pastAPage += offset == 16;
    if (pastAPage == 0) {
        std::fprintf(stderr, "no thread's storage lies 16 bytes past a page boundary\n");
        return 3;
    }

    // Dropped on a thread that has ended, so that no stale copy of the address stays on a stack that the check reads.
    if (argc > 2 && std::string_view(argv[2]) == "--leak") {
        std::thread([] {
            dropped = new int[4];
            dropped = nullptr;
        }).join();
    }
    return 0;
}
