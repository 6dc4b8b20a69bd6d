#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace kerbside {

class PatchProperties;

/// Dresses a built level with the chosen set of props: the road's pieces as they are laid, and in the end the land.
class PropGenerator : public Component {
public:
    std::vector<Ref<PatchProperties>> EnvironmentProps;

    /// Shows a set on the latest piece, as a preview.
    void ChangeProps(int index);
    /// Settles on the set that every piece gets.
    void ActivateRoadProps(int index);
    /// Gives a new piece the set, once there is one.
    void AddRoad(Object& piece);
    /// Fills every patch that the road has left free.
    void GenerateAtRandom();
    /// Switches off the triggers that kept roads and props apart, which would only cost time during the drive.
    void StopWatchingOverlaps();

private:
    std::vector<Ref<Object>> Roads;
    std::optional<int> chosenSet;
};

}  // namespace kerbside
