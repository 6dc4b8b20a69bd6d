/*
 * Puts off the building of a child: it is switched off before it gets the component whose creation
 * fills it.
 */
#include "content/kit/street/DeferredContent.h"

namespace kerbside {

Object& DeferredContent::AddTo(Object& parent, std::string name, Template fill) {
    Object& child = parent.AddChild(std::move(name));
    child.SetActive(false);
    child.Add<DeferredContent>(std::move(fill));
    return child;
}

void DeferredContent::OnCreate() {
    Build([this] { fill(Owner()); });
}

}  // namespace kerbside
