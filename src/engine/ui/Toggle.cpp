/*
 * Stores the state and switches the look before raising `changed`, so listeners find both up to
 * date.
 */
#include "engine/ui/Toggle.h"

namespace kerbside {

void Toggle::SetOn(bool value) {
    const bool isChange = value != on;
    SetOnSilently(value);
    if (isChange) changed.Raise(value);
}

void Toggle::SetOnSilently(bool value) {
    on = value;
    if (onLook) onLook->SetActive(on);
}

}  // namespace kerbside
