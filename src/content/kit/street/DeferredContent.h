#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Fills its object when that is first switched on, so that a scene of many levels loads in the time of one.
class DeferredContent : public Component {
public:
    explicit DeferredContent(Template fill) : fill(std::move(fill)) {}

    /// Adds a child that is switched off and stays empty until it is switched on.
    static Object& AddTo(Object& parent, std::string name, Template fill);

private:
    void OnCreate() override;

    Template fill;
};

}  // namespace kerbside
