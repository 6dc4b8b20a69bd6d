/*
 * Reads the chosen horn on start, then scans the owned horns in index order to fill up to two
 * spare buttons, skipping those already placed.
 */
#include "game/driving/HornSelection.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/garage/AccessoryType.h"
#include "game/menu/MainMenu.h"

namespace kerbside {

void HornSelection::OnStart() {
    const AccessoryKind& horns = KindOf(AccessoryType::Horn);
    choice1 = horns.Choice(MainMenu::busNum);
    horn1->clip = audioClips.at(choice1);
    horn1->Owner().Get<Button>()->interactable = true;

    const auto firstOwnedBut = [&](std::initializer_list<int> taken) {
        for (int horn = 0; horn < horns.count; ++horn) {
            if (horns.IsOwned(horn) && std::ranges::find(taken, horn) == taken.end()) return horn;
        }
        return none;
    };
    // With horn 2 chosen and 0, 2 and 5 owned, the buttons get 2, 0 and 5. With only 2 owned, the
    // scan gives `none` and both spare buttons are left as they were laid out.
    choice2 = firstOwnedBut({choice1});
    if (choice2 == none) return;
    GiveSpare(*horn2, choice2);
    if (const int third = firstOwnedBut({choice1, choice2}); third != none) GiveSpare(*horn3, third);
}

void HornSelection::GiveSpare(AudioSource& button, int horn) const {
    button.clip = audioClips.at(horn);
    // A spare button is laid out hidden, so that an empty one is never offered.
    button.Owner().SetActive(true);
}

}  // namespace kerbside
