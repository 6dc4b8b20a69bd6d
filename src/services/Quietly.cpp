/*
 * Waits, then acts quietly; its by-value parameters outlive the suspension.
 */
#include "services/Quietly.h"

namespace kerbside {

Routine QuietlyAfter(Seconds delay, std::function<void()> action) {
    co_await WaitReal(delay);
    Quietly(action);
}

}  // namespace kerbside
