// A library with storage of its own on each thread. Loaded at run time, it gets that storage from the heap, the way a
// graphics driver does.

namespace {
thread_local void* held = nullptr;
}  // namespace

extern "C" const void* Hold(void* block) {
    held = block;
    return &held;
}
