/*
 * Gives the manager's members their shared ways to report exceptions, open request gates and put
 * work off. Queue and Post both wrap the action in WhileAlive, so deferred work is tied to its
 * owner's life.
 */
#include "services/ads/AdPart.h"

#include "engine/Engine.h"
#include "services/ads/AdParts.h"
#include "services/ads/MainThreadQueue.h"

namespace kerbside::mediation {
namespace {

std::function<void()> WhileAlive(Ref<Component> owner, std::function<void()> action) {
    // The owner is tested when the action runs, not when it is queued, since it may be gone by
    // then.
    return [owner, action = std::move(action)] {
        if (owner) action();
    };
}

}  // namespace

AdPart::AdPart(AdParts& parts) : parts(parts), manager(parts.manager) {}

void AdPart::Attempt(std::string_view caller, const Action& action) const {
    // Standard exceptions end here, so the caller carries on after a failed action.
    try {
        action();
    } catch (const std::exception& error) {
        parts.reporting.SendExceptionToCrashlytics(error, caller);
    }
}

RequestGate AdPart::LoadGate(std::string_view name) const {
    return {manager, name, "Load"};
}

RequestGate AdPart::ShowGate(std::string_view name) const {
    return {manager, name, "Shown"};
}

void AdPart::Queue(Action action) const {
    MainThreadQueue::Enqueue(WhileAlive(manager, std::move(action)));
}

void AdPart::Post(Ref<Component> owner, Action action) {
    Engine::Get().Post(WhileAlive(owner, std::move(action)));
}

}  // namespace kerbside::mediation
