#pragma once

#include "engine/ui/Image.h"
#include "game/level/Parking.h"

namespace kerbside {

/// A progress bar that eases towards `Parking::fillPercent`. Its first child is the filled image.
class FinalBar : public Component {
public:
    void FillBar(float fillAmount) { bar->fillAmount = Lerp(bar->fillAmount, fillAmount, easingRate * Time::Delta()); }

private:
    static constexpr float easingRate = 2;
    static constexpr float nearlyFull = 0.9f;

    void OnStart() override {
        bar = Owner().Child(0).Get<Image>();
        Parking::fillPercent = 0;
    }
    void OnUpdate() override {
        FillBar(Parking::fillPercent);
        if (Parking::fillPercent > nearlyFull) FillBar(1);
    }
    void OnDisable() override { Parking::fillPercent = 0; }

    Ref<Image> bar;
};

}  // namespace kerbside
