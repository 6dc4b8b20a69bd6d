/*
 * Shows on the mini-map where the bus and its parking spot are. OnStart finds the map's camera and
 * frame, and GetTarget supplies the spot a second later; until then OnLateUpdate does nothing.
 */
#include "game/camera/Pointer.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "game/camera/MiniMapCameraFollow.h"
#include "game/level/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/menu/MainMenu.h"

namespace kerbside {

Rect Pointer::RectTransformToScreenSpace(const UiRect& rect) {
    const Rect area = rect.ScreenRect();
    const float height = Screen::Size().y;
    // Flipping y swaps the edges, so the new min comes from the old max: on a screen 1080 high,
    // 100 to 300 becomes 780 to 980.
    return {{area.min.x, height - area.max.y}, {area.max.x, height - area.min.y}};
}

void Pointer::OnStart() {
    if (MainMenu::mode != Modes::traffic) return Owner().SetActive(false);
    const auto follower = FindComponent<MiniMapCameraFollow>();
    // With no camera following the bus there is no map to mark, so the whole frame is hidden.
    if (!follower) return Owner().Parent()->SetActive(false);
    miniMapCamera = follower->Owner().Get<Camera>();
    pointerRectTransform = Owner().Parent()->Get<UiRect>();
    Schedule(*this, &Pointer::GetTarget, 1s);
}

void Pointer::GetTarget() {
    // The player may have left for the menu meanwhile.
    if (!GameManager::instance->player) return;
    icon = Instantiate(playerIcon, playerBus::Get());
    target = LevelManager::instance->parkingLocation;
}

void Pointer::OnDestroy() {
    // The bus goes on to the next level, which gives it a new one.
    if (icon) icon->Destroy();
}

void Pointer::OnLateUpdate() {
    if (!target) return;
    // Clamping holds the mark at the border: a spot at (1.4, 0.5) is drawn at (1, 0.5).
    const Vec2 onMap = glm::clamp(Vec2(miniMapCamera->WorldToViewport(target->Position())), 0.0f, 1.0f);
    const Rect frame = pointerRectTransform->ScreenRect();
    Owner().Get<UiRect>()->SetScreenPosition(frame.min + onMap * frame.Size());
}

}  // namespace kerbside
