/*
 * Posts the answer to the engine, with the status as it was when asked.
 */
#include "platform/DependencyCheck.h"

#include "engine/Engine.h"

namespace kerbside {

void DependencyCheck::Run(std::function<void(Status)> done) const {
    Engine::Get().Post([done = std::move(done), found = status] { done(found); });
}

}  // namespace kerbside
