#pragma once

#include "engine/core/Component.h"

namespace kerbside::UTM {

/// For trying placements by hand: a button of a developer's panel can show and hide one with it.
class UTM_Testing_Script : public Component {
public:
    void InverseGameObect(Ref<Object> obj) { obj->SetActive(!obj->IsActive()); }
};

}  // namespace kerbside::UTM
