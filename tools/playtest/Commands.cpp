/*
 * Reads commands line by line, looks up the first word in a table of handlers and prints a JSON
 * answer. A handler acts on the player through its `Call` and may add to the answer, which starts
 * out as a success. Failure travels as an exception: `Answer` catches it and gives the message in
 * place of whatever the handler had gathered. The same game runs on between commands, so each
 * starts in the state that the last one left, failed or not.
 */
#include "playtest/Commands.h"

#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/core/EnumName.h"
#include "engine/core/Scenes.h"
#include "engine/vehicle/CarController.h"
#include "game/driving/Vehicle_MobileButtons.h"
#include "platform/Preferences.h"
#include "playtest/Autopilot.h"
#include "playtest/LevelStart.h"
#include "playtest/Monkey.h"
#include "playtest/Player.h"

namespace kerbside {
namespace {

using Json = nlohmann::ordered_json;

/// One line of input, and the answer to it.
struct Call {
    Player& player;
    std::string argument;
    Json answer = {{"ok", true}};
};

// Blank text gives an empty string. Taking off `\r` as well lets lines with Windows endings
// through.
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

// The text must not begin with a blank, or the first word comes out empty. A lone `state` gives
// `state` and an empty argument.
std::pair<std::string, std::string> SplitFirstWord(const std::string& text) {
    const std::size_t gap = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, gap), Trimmed(text.substr(gap))};
}

template <class Number>
Number ParseNumber(const std::string& text) {
    constexpr Number largest = 1'000'000;
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be the number, so `12s` and empty text are refused. The range test is
    // negated to catch NaN too, which `from_chars` accepts for a float and which fails both
    // comparisons.
    if (error != std::errc() || end != text.data() + text.size() || !(number >= 0 && number <= largest)) {
        Fail("expected a number from 0 to {}, not \"{}\"", largest, text);
    }
    return number;
}

const std::string& Required(const std::string& argument) {
    if (argument.empty()) Fail("the command needs an argument");
    return argument;
}

Json BusState() {
    const Ref<CarController> bus = Vehicle_MobileButtons::carController;
    // Without a bus the answer still has its `bus` key, holding null.
    if (!bus) return nullptr;
    const Vec3 position = bus->Owner().Position();
    return {{"position", {position.x, position.y, position.z}}, {"speed", bus->Speed()}};
}

/// There is nothing to see until the first frame has opened the first scene.
void AwaitFirstFrame(Player& player) {
    if (Time::FrameCount() == 0) player.RunFrame();
}

void ReportState(Call& call) {
    AwaitFirstFrame(call.player);
    Json controls = Json::array(), prefs = Json::object();
    for (const ControlReach& control : Interface::Controls()) {
        if (control.status != ControlReach::Status::Reachable) continue;
        controls.push_back({{"name", control.name}, {"label", control.label}});
    }
    for (const auto& [key, value] : Preferences::All()) {
        // Each value keeps its stored type, so a string comes out in quotes, just as `pref` wants
        // it.
        prefs[key] = std::visit([](const auto& stored) { return Json(stored); }, value);
    }
    call.answer.update({{"scene", Scenes::ActiveName()},
                        {"timeScale", Time::Scale()},
                        {"texts", Interface::VisibleTexts()},
                        {"controls", controls},
                        {"bus", BusState()},
                        {"prefs", prefs},
                        {"errors", Log::Errors()}});
}

void StorePreference(Call& call) {
    const auto [key, text] = SplitFirstWord(Required(call.argument));
    // With exceptions off, text that is not JSON becomes a discarded value, which matches no type
    // below and ends in `Fail`. A string without quotes goes that way.
    const Json value = Json::parse(text, nullptr, false);
    // The JSON type picks the setter: `true` and `1` store the int 1, but `1.0` a float. Comparing
    // the value with its own int conversion keeps out what does not fit: 3000000000 comes back as
    // another number and is refused.
    if (value.is_boolean() || (value.is_number_integer() && value == value.get<int>())) {
        Preferences::SetInt(key, value.get<int>());
    } else if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
        Preferences::SetFloat(key, value.get<float>());
    } else if (value.is_string()) {
        Preferences::SetString(key, value.get<std::string>());
    } else if (value.is_structured()) {
        // Stored as it was typed, not written out anew, so inner spacing and key order stay.
        Preferences::SetString(key, text);
    } else {
        Fail("expected JSON that a preference can hold, not \"{}\"", text);
    }
}

void Hold(Call& call) {
    call.player.Hold(Required(call.argument));
    call.player.RunFrame();
}

void Release(Call& call) {
    call.player.Release(Required(call.argument));
    call.player.RunFrame();
}

void OpenLevel(Call& call) {
    const auto [name, number] = SplitFirstWord(Required(call.argument));
    const std::optional<Modes> mode = ParseEnum<Modes>(name);
    if (!mode) Fail("there is no mode \"{}\"", name);
    // A built mode gets 0 and its number is not even parsed. Otherwise a missing number fails
    // here, and one beyond the mode's levels fails in `StartLevel`.
    StartLevel(call.player, *mode, InfoOf(*mode).IsBuilt() ? 0 : ParseNumber<int>(number));
}

void Drive(Call& call) {
    const Seconds asked = call.argument.empty() ? Autopilot::longestDrive : Seconds(ParseNumber<float>(call.argument));
    // `drive 900` is cut to the longest drive, 600 seconds. Running out of time is a result and
    // not a failure, so `ok` stays true.
    const DriveReport report = Autopilot(call.player).Drive(std::min(asked, Autopilot::longestDrive));
    call.answer.update({{"result", EnumName(report.result)}, {"hits", report.hits}, {"seconds", report.seconds}});
}

void TakePicture(Call& call) {
    // Checked first, so that a missing name fails before a frame is run.
    const std::string& file = Required(call.argument);
    AwaitFirstFrame(call.player);
    call.player.Look().SavePng(file);
}

void PlayAtRandom(Call& call) {
    Monkey monkey(call.player, Random::Shared().Int(0, std::numeric_limits<int>::max()));
    monkey.Play(ParseNumber<int>(call.argument));
    call.answer["scenes"] = monkey.ScenesSeen();
}

// Names match exactly, case included. The handlers are plain function pointers, so a lambda here
// cannot capture and gets what it needs through `Call`.
const std::map<std::string, void (*)(Call&)> commands{
    {"wait", [](Call& call) { call.player.Wait(Seconds(ParseNumber<float>(call.argument))); }},
    {"until", [](Call& call) { call.player.UntilScene(Required(call.argument)); }},
    {"until-text", [](Call& call) { call.player.UntilText(Required(call.argument)); }},
    {"state", ReportState},
    {"tap", [](Call& call) { call.player.Tap(Required(call.argument)); }},
    {"hold", Hold},
    {"release", Release},
    {"type", [](Call& call) { call.player.Type(call.argument); }},
    {"back", [](Call& call) { call.player.Back(); }},
    {"suspend", [](Call& call) { call.player.SetSuspended(true); }},
    {"resume", [](Call& call) { call.player.SetSuspended(false); }},
    {"online", [](Call& call) { call.player.SetOnline(true); }},
    {"offline", [](Call& call) { call.player.SetOnline(false); }},
    {"pref", StorePreference},
    {"level", OpenLevel},
    {"drive", Drive},
    {"monkey", PlayAtRandom},
    {"shot", TakePicture},
};

Json Answer(Player& player, const std::string& line) {
    try {
        const auto [name, argument] = SplitFirstWord(line);
        const auto command = commands.find(name);
        if (command == commands.end()) Fail("there is no command \"{}\"", name);
        Call call{player, argument};
        command->second(call);
        return call.answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace

bool RunCommands(Player& player, std::istream& input, std::ostream& output) {
    bool allSucceeded = true;
    for (std::string line; std::getline(input, line);) {
        line = Trimmed(line);
        if (line.empty()) continue;
        const Json answer = Answer(player, line);
        // A failure makes the final result false, but the lines after it are still carried out.
        allSucceeded &= answer["ok"].get<bool>();
        // The flush lets a program that waits for each answer go on. `dump` would by default throw
        // on invalid UTF-8, and out here, beyond the `try` in `Answer`, that would end the whole
        // run, so bad bytes are replaced.
        output << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return allSucceeded;
}

}  // namespace kerbside
