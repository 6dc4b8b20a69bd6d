#pragma once

#include "engine/core/Current.h"
#include "engine/core/Math.h"

namespace kerbside {

/// The surface that the game is shown on, whether or not anything is drawn. The engine owns it.
class Screen : public Current<Screen> {
public:
    /// In pixels.
    static Vec2 Size() { return Get().size; }
    /// Dots per inch. The picture stands for a phone's screen, so the density grows with its height.
    static float Dpi() { return Size().y * (160.0f / heightInDp); }
    /// The part that no notch or system bar covers.
    static Rect SafeArea() { return {Vec2(0), Size()}; }

    static void Resize(Vec2 pixels) { Get().size = pixels; }

private:
    /// In density-independent pixels, the unit that ads are sized in.
    static constexpr float heightInDp = 540;

    Vec2 size{1280, 720};
};

}  // namespace kerbside
