#pragma once

#include "engine/core/Object.h"

// For panels that a scene may not have, or that go while the scene is being taken down.

namespace kerbside {

inline bool IsShowing(const Ref<Object>& panel) {
    return panel && panel->IsActive();
}

inline void SetShowing(const Ref<Object>& panel, bool showing) {
    if (panel) panel->SetActive(showing);
}

/// Hides a panel and shows it again, so that it reads the stored game afresh.
inline void Reopen(Object& panel) {
    panel.SetActive(false);
    panel.SetActive(true);
}

/// Leaves one panel for another, unless there is no other.
inline void Swap(const Ref<Object>& from, const Ref<Object>& to) {
    if (!to) return;
    from->SetActive(false);
    to->SetActive(true);
}

}  // namespace kerbside
