#pragma once

#include "engine/ui/Control.h"

namespace kerbside {

class Text;

/// One choice out of several, from a list that opens above everything else when the control is clicked.
class Dropdown : public Control {
public:
    Event<int> changed;
    /// Shows the chosen option.
    Ref<Text> caption;

    /// Chooses the first, silently.
    void SetOptions(std::vector<std::string> newOptions);

    int Value() const { return value; }
    /// Empty when there are no options.
    std::string ChosenOption() const;
    /// Limited to the options that there are. Raises `changed` if it is a change.
    void SetValue(int index);
    void SetValueSilently(int index);

private:
    void OnClick() override;
    void OnDisable() override { Close(); }
    void Close();

    std::vector<std::string> options;
    int value = 0;
    Ref<Object> list;
};

}  // namespace kerbside
