#pragma once

#include "engine/core/Component.h"

namespace kerbside {

class Text;

/// A widget that counts up to the gift for starting the engine or fastening the seat belt, in about a second.
/// Its text and image are among its children.
class CoinsAward : public Component {
public:
    /// The count shown, and the one to reach.
    int Cash = 0;
    int Maxcash = 0;
    /// The count has been reached.
    bool Isupdate = false;

    void Close() { Owner().SetActive(false); }

private:
    void OnEnable() override;
    void OnUpdate() override;

    void Finish();

    Ref<Text> temptext;
    /// Seconds for each coin.
    float delay = 1;
    float timeElapsed = 0;
};

}  // namespace kerbside
