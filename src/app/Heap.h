#pragma once

namespace kerbside {

/// Has the heap grow by huge pages, and keep what is freed for the next scene. Otherwise much of a launch and of every
/// scene load goes on the system handing out memory one small page at a time. Call it once, early.
void PrepareHeap();

}  // namespace kerbside
