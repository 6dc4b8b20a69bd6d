/*
 * Fits a panel to the screen's safe area on iPhones, looking the panel up before the first refresh
 * and writing its anchors only when the area has changed.
 */
#include "game/shell/SafeArea.h"

#include "engine/core/Screen.h"
#include "engine/ui/UiRect.h"
#include "platform/Device.h"

namespace kerbside {

void SafeArea::OnCreate() {
    if (Device::Get().system != Device::System::IPhone) return;
    Panel = Owner().Get<UiRect>();
    Refresh();
}

void SafeArea::Refresh() {
    const Rect area = GetSafeArea();
    if (area.min != LastSafeArea.min || area.max != LastSafeArea.max) ApplySafeArea(area);
}

Rect SafeArea::GetSafeArea() {
    return Screen::SafeArea();
}

void SafeArea::ApplySafeArea(const Rect& area) {
    LastSafeArea = area;
    // Anchors are fractions of the screen: 100 pixels out of 2000 give 0.05.
    Panel->anchorMin = area.min / Screen::Size();
    Panel->anchorMax = area.max / Screen::Size();
}

}  // namespace kerbside
