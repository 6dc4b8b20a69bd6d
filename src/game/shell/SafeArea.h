#pragma once

#include "engine/core/Component.h"

namespace kerbside {

class UiRect;

/// Keeps its rectangle clear of an iPhone's notch. It does nothing on other phones, whose system keeps the game clear.
class SafeArea : public Component {
public:
    void Refresh();
    static Rect GetSafeArea();
    /// In pixels.
    void ApplySafeArea(const Rect& area);

private:
    void OnCreate() override;

    Ref<UiRect> Panel;
    Rect LastSafeArea{Vec2(0), Vec2(0)};
};

}  // namespace kerbside
