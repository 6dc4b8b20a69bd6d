#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace kerbside {

class Dropdown;
class InputField;
class Text;

/// A developer panel that reads remote keys with every type tag, and lists the answers.
class RemoteConfig_Testing : public Component {
public:
    Ref<Text> infoTxt;
    /// Each holds a key.
    Ref<InputField> inputString, inputBoolean, inputLong, inputDouble, inputStringAll, inputHasvalue;
    Ref<Dropdown> dropdown;

    void Get_RemoteConfig_String();
    void Get_RemoteConfig_Boolean();
    void Get_RemoteConfig_Long();
    void Get_RemoteConfig_Double();
    void Get_RemoteConfig_StringAll();
    void Check_Has_Values();
    void CheckDropDownValue();
    void AddText(std::string_view text);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void FetchCompleteListener();

    std::vector<std::string> simulatedEnumValues;
};

}  // namespace kerbside
