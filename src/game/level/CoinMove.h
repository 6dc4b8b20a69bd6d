#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace kerbside {

class CanvasGroup;
class Text;

/// A coin amount that rises, flies to the coin counter, refreshes it and destroys itself.
class CoinMove : public Component {
public:
    Ref<CanvasGroup> coinCanvasGroup;
    Ref<Text> coinsTxt;

    /// Starts at a point of the screen, in pixels.
    void SetActive(Vec2 position, std::string txtContent, Color textColor, float flightSpeed);

private:
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }

    Routine Fly();

    Ref<Object> target;
    float speed = 1;
};

}  // namespace kerbside
