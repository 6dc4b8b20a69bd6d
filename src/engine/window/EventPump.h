#pragma once

#include <cstdint>
#include <map>

union SDL_Event;

namespace kerbside {

/// Turns the desktop's events into touches, keys and changes of the application's life. The window owns it.
class EventPump {
public:
    /// Delivers everything that is waiting.
    void Run();

private:
    void DeliverTouch(const SDL_Event& event);

    /// The desktop's arbitrary touch identifiers, and the small numbers that the game knows them by.
    std::map<std::int64_t, int> fingers;
};

}  // namespace kerbside
