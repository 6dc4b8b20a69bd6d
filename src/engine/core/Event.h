#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace kerbside {

/// A signal that calls its listeners in the order they connected. One that throws is logged and the rest still run.
/// Listeners may connect and disconnect while it is being raised. Main thread only.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Listens for as long as the event exists.
    void Connect(Listener listener) { Add({std::move(listener)}); }
    /// Listens until `owner` is destroyed or disconnected.
    void Connect(Entity& owner, Listener listener) { Add({std::move(listener), owner, true}); }
    /// Calls a member of `owner`, with `bound` before the event's own arguments:
    /// `button.clicked.Connect(modes, &ModeSelection::ModeClick, 2)`.
    template <class Owner, class Member, class... Bound>
    requires std::is_member_function_pointer_v<Member>
    void Connect(Owner& owner, Member member, Bound... bound) {
        Connect(owner, Listener([&owner, member, bound...](Args... args) { (owner.*member)(bound..., args...); }));
    }

    void Disconnect(Entity& owner) {
        for (const auto& connection : connections) {
            if (connection->owner == Ref<Entity>(owner)) connection->owner = nullptr;
        }
    }

    void Raise(Args... args) const {
        // A copy, since a listener may change the list or destroy the event itself.
        for (const auto& connection : std::vector(connections)) {
            if (connection->IsLive()) Guarded([&] { connection->listener(args...); });
        }
    }

private:
    struct Connection {
        Listener listener;
        Ref<Entity> owner;
        bool isOwned = false;

        bool IsLive() const { return !isOwned || static_cast<bool>(owner); }
    };

    void Add(Connection connection) {
        std::erase_if(connections, [](const auto& old) { return !old->IsLive(); });
        connections.push_back(std::make_shared<Connection>(std::move(connection)));
    }

    std::vector<std::shared_ptr<Connection>> connections;
};

}  // namespace kerbside
