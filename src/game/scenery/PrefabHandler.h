#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Builds a template in its own place, beside itself in the tree, when it is told to.
class PrefabHandler : public Component {
public:
    Template Prefab;
    /// How many of the instance's children are switched on.
    int ChildNum = 0;
    /// The instance lasts only for `Destroyafter`.
    bool notNeeded = false;
    Seconds Destroyafter = 0s;

    void GeneratePrefab() {
        temp = Instantiate(Prefab, Owner().WorldPose(), Owner().Parent());
        for (int child = 0; child < ChildNum; ++child) temp->Child(child).SetActive(true);
        if (notNeeded) Schedule(*this, &PrefabHandler::DestroyPrefab, Destroyafter);
    }
    void DestroyPrefab() {
        if (temp) temp->Destroy();
    }

private:
    Ref<Object> temp;
};

}  // namespace kerbside
