/*
 * Lets a developer type or pick a remote key, read it through the manager and see the answer
 * appended to a text field. The panel listens for the manager's event only while it is enabled.
 * Its typed reads behave like those of the game, so they are logged and can start the service.
 */
#include "services/remote_config/RemoteConfig_Testing.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"

namespace kerbside {
namespace {

using Manager = RemoteConfigManager_Firebase;

template <class T>
T Read(const std::string& key, Manager::RemoteConfig_Type type) {
    T value{};
    // The manager must exist here, unlike in the one-line readers such as RemoteBool, which check
    // for it.
    Manager::Instance()->GetRemoteConfig(key, type, value);
    return value;
}

std::string InWords(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void RemoteConfig_Testing::OnEnable() {
    Manager::Instance()->onFirebaseInitilizedEvent.Connect(*this, &RemoteConfig_Testing::FetchCompleteListener);
}

void RemoteConfig_Testing::OnStart() {
    // The loop stops before the placeholder, so option 0 is the first key and the options follow
    // the order of the enumeration.
    for (int key = 0; key < static_cast<int>(RemoteKey::Other); ++key) {
        simulatedEnumValues.emplace_back(EnumName(static_cast<RemoteKey>(key)));
    }
    dropdown->SetOptions(simulatedEnumValues);
}

void RemoteConfig_Testing::OnDisable() {
    // The manager may already be gone when the panel is disabled, for example at shutdown, so it
    // is tested first.
    if (const Ref<Manager> manager = Manager::Instance()) manager->onFirebaseInitilizedEvent.Disconnect(*this);
}

void RemoteConfig_Testing::FetchCompleteListener() {
    AddText("Successfully Fetched.");
}

void RemoteConfig_Testing::Get_RemoteConfig_String() {
    AddText("String :" + Read<std::string>(inputString->Value(), Manager::RemoteConfig_Type::String));
}

void RemoteConfig_Testing::Get_RemoteConfig_Boolean() {
    AddText("Boolean :" + InWords(Read<bool>(inputBoolean->Value(), Manager::RemoteConfig_Type::Boolean)));
}

void RemoteConfig_Testing::Get_RemoteConfig_Long() {
    AddText(fmt::format("Integer :{}", Read<std::int64_t>(inputLong->Value(), Manager::RemoteConfig_Type::Long)));
}

void RemoteConfig_Testing::Get_RemoteConfig_Double() {
    AddText(fmt::format("Float :{}", Read<double>(inputDouble->Value(), Manager::RemoteConfig_Type::Double)));
}

void RemoteConfig_Testing::Get_RemoteConfig_StringAll() {
    const std::string& key = inputStringAll->Value();
    // The test comes first so that a missing key adds no line, whereas Get_RemoteConfig_String
    // would add one with an empty value.
    if (Manager::Instance()->HasRemoteConfigValue(key)) {
        AddText("String All :" + Manager::Instance()->GetRemoteConfig(key));
    }
}

void RemoteConfig_Testing::Check_Has_Values() {
    // This shows whether a key is known at all, which an empty or zero answer from a typed read
    // cannot tell.
    AddText("HasValue :" + InWords(Manager::Instance()->HasRemoteConfigValue(inputHasvalue->Value())));
}

void RemoteConfig_Testing::CheckDropDownValue() {
    AddText("String :" + Read<std::string>(dropdown->ChosenOption(), Manager::RemoteConfig_Type::String));
}

void RemoteConfig_Testing::AddText(std::string_view text) {
    infoTxt->text += fmt::format("{}\n", text);
}

}  // namespace kerbside
