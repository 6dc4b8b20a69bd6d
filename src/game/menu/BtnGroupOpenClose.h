#pragma once

#include <string>

#include "engine/core/Component.h"

namespace kerbside {

/// Sits on each of the two buttons that fold a group of buttons away and bring it back. The choice is remembered.
class BtnGroupOpenClose : public Component {
public:
    enum class GroupAction { close, open };

    GroupAction groupAction = GroupAction::close;
    Ref<Object> openBtn, closeBtn, btnGroup;
    /// The preference that holds the last action's name.
    std::string saveName;

    void GroupActionFunc();

private:
    void OnStart() override;
};

}  // namespace kerbside
