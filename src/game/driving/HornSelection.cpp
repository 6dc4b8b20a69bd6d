#include "game/driving/HornSelection.h"

#include "game/garage/AccessoryType.h"
#include "game/menu/MainMenu.h"

namespace kerbside {

void HornSelection::OnStart() {
    const AccessoryKind& horns = KindOf(AccessoryType::Horn);
    const int chosen = horns.Choice(MainMenu::busNum);
    std::vector choices{chosen};
    for (int horn = 0; horn < horns.count; ++horn) {
        if (horn != chosen && horns.IsOwned(horn)) choices.push_back(horn);
    }

    const std::array buttons{horn1, horn2, horn3};
    for (std::size_t place = 0; place < std::min(buttons.size(), choices.size()); ++place) {
        buttons[place]->clip = audioClips.at(choices[place]);
        buttons[place]->Owner().SetActive(true);
    }
}

}  // namespace kerbside
