#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Current.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "platform/intents/EmbeddedIntents.h"

namespace kerbside {

class Engine;

struct PlatformOptions {
    /// Made if need be. Left empty, it is the game's folder in the user's XDG data folder.
    std::filesystem::path dataFolder;
    bool offline = false;
    DesktopHandlers desktop{};
    /// Under the virtual clock, the real time that a request may take before its server counts as hung. A scripted
    /// player gives up soon; tests wait for the request's own time-out, so that a busy machine gets the same answers.
    std::optional<Seconds> serverPatience = 3s;
};

/// The phone around the engine: owns the data folder, the settings, the device, the preferences, HTTP and every
/// embedded service, each of which is reached by its own `Get`. The application or a test makes it after the engine.
class Platform : public Current<Platform>, private Entity {
public:
    /// Throws one clear line when the folder cannot be written, another copy is using it, or its settings are invalid.
    Platform(Engine& engine, const PlatformOptions& options);
    /// Shuts the engine down first, so that what the last callbacks write is stored.
    ~Platform() override;

    static const std::filesystem::path& DataFolder();

private:
    struct Parts;

    Engine& engine;
    std::unique_ptr<Parts> parts;
};

}  // namespace kerbside
