/*
 * Drains the SDL queue and passes each event on to `Input`, `Engine` or the low memory warning.
 * The left mouse button and real touches both end up as numbered fingers, with positions measured
 * from the bottom left in screen pixels. Those positions depend on `Screen::Size()`, so the size
 * has to be up to date before `Run`. Only touches keep state between events, in `fingers`, from
 * the press to the release.
 */
#include "engine/window/EventPump.h"

#include <algorithm>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/core/LowMemory.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace kerbside {
namespace {

// Touches are numbered from 1, so the mouse never shares a number with them.
constexpr int mouseFinger = 0;

/// By place on the keyboard, so that WASD is a cross in every layout.
constexpr std::pair<SDL_Scancode, Key> keys[]{
    {SDL_SCANCODE_ESCAPE, Key::Back},
    {SDL_SCANCODE_AC_BACK, Key::Back},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_C, Key::C},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_G, Key::G},
    {SDL_SCANCODE_H, Key::H},
    {SDL_SCANCODE_L, Key::L},
    {SDL_SCANCODE_P, Key::P},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_W, Key::W},
};

// Several places may share a key, as Escape and the browser's back key do. A place that is not in
// the table is ignored.
void DeliverKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : keys) {
        if (code != event.keysym.scancode) continue;
        // Only rubbing out repeats while held.
        if (event.repeat && key != Key::Backspace) return;
        // A release comes first, so that each repeat reaches `Input` as a fresh press and not as a
        // key that is already down.
        if (event.repeat) Input::Get().SetKey(key, false);
        Input::Get().SetKey(key, event.state == SDL_PRESSED);
    }
}

// SDL counts y downwards: on a screen 1080 high, 100 becomes 980.
Vec2 FromTopLeft(float x, float y) {
    return {x, Screen::Size().y - y};
}

void DeliverButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_PRESSED) {
        Input::Get().FingerDown(mouseFinger, FromTopLeft(event.x, event.y));
    } else {
        Input::Get().FingerUp(mouseFinger);
    }
}

void DeliverWindowChange(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            // The release of a held key or button may go to another window, so everything is let
            // go now rather than staying pressed.
            Input::Get().ReleaseAll();
            Engine::Get().SetSuspended(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window may come back directly as a maximised one, so both events end the
        // suspension.
        case SDL_WINDOWEVENT_MAXIMIZED: Engine::Get().SetSuspended(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Input::Get().ReleaseAll();
            Engine::Get().SetFocused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::Get().SetFocused(true); break;
    }
}

}  // namespace

void EventPump::Run() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: Engine::Get().RequestQuit(); break;
            case SDL_APP_LOWMEMORY: lowMemoryWarning.Raise(); break;
            case SDL_WINDOWEVENT: DeliverWindowChange(event.window); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: DeliverKey(event.key); break;
            case SDL_TEXTINPUT: Input::Get().Type(event.text.text); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: DeliverButton(event.button); break;
            case SDL_MOUSEMOTION:
                // Without the button held there is no finger down that could move.
                if (event.motion.state & SDL_BUTTON_LMASK) {
                    Input::Get().FingerMoved(mouseFinger, FromTopLeft(event.motion.x, event.motion.y));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: DeliverTouch(event); break;
        }
    }
}

void EventPump::DeliverTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // SDL gives touches as fractions of the window: 0.25 across a width of 1920 is 480.
    const Vec2 position = FromTopLeft(touch.x * Screen::Size().x, touch.y * Screen::Size().y);
    if (event.type == SDL_FINGERDOWN) {
        // A touch pad's fingers move the mouse; they are not on the screen.
        if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // Takes the lowest free number: with 1 and 3 in use, the new finger becomes 2.
        int finger = mouseFinger + 1;
        while (std::ranges::any_of(fingers, [&](const auto& entry) { return entry.second == finger; })) ++finger;
        fingers[touch.fingerId] = finger;
        Input::Get().FingerDown(finger, position);
    } else if (const auto known = fingers.find(touch.fingerId); known != fingers.end()) {
        // A release also delivers its position first, because `FingerUp` takes none.
        Input::Get().FingerMoved(known->second, position);
        if (event.type != SDL_FINGERUP) return;
        Input::Get().FingerUp(known->second);
        // Frees the number for the next touch.
        fingers.erase(known);
    }
}

}  // namespace kerbside
