#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace kerbside {

class CharacterMove;

/// A pick-up stop. It sits on the trigger tagged "PickPassengers", and the people who wait are below it.
class PassengerSit : public Component {
public:
    /// The marked bay.
    Ref<Object> parkArea;
    /// Found at the start.
    std::vector<Ref<CharacterMove>> characterScripts;

    /// The bus has arrived. It stays where it is, and the people walk to it.
    void SetBusPose(Object& bus);

private:
    void OnStart() override;
    void MoveCharacters();
};

}  // namespace kerbside
