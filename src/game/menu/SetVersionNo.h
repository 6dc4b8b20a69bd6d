#pragma once

#include "engine/ui/Text.h"
#include "platform/Device.h"

namespace kerbside {

/// Writes the application's version into its object's text.
class SetVersionNo : public Component {
private:
    void OnStart() override { Owner().Get<Text>()->text = "Version: " + Device::Get().applicationVersion; }
};

}  // namespace kerbside
