#pragma once

#include "engine/core/Component.h"

namespace kerbside {

class Camera;
class UiRect;

/// The mark of the parking spot on the traffic mode's mini-map, whose frame is its parent. It waits at the frame's edge
/// while the spot is off the map.
class Pointer : public Component {
public:
    /// What stands for the bus on the map.
    Template playerIcon;

    /// In pixels from the screen's top-left corner.
    static Rect RectTransformToScreenSpace(const UiRect& rect);

private:
    /// After the mini-map's camera has moved.
    int Order() const override { return 1; }
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void GetTarget();

    Ref<Camera> miniMapCamera;
    Ref<UiRect> pointerRectTransform;
    Ref<Object> target;
    Ref<Object> icon;
};

}  // namespace kerbside
