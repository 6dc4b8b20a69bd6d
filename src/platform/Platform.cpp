/*
 * Builds the platform's parts in a fixed order inside one data folder and ties them to the
 * engine's frame. HTTP results are delivered as a frame begins and changed preferences are stored
 * as it ends, so what the callbacks of a frame change is saved with that frame. Destruction shuts
 * the engine down, commits once more and then takes the parts down in reverse.
 */
#include "platform/Platform.h"

#include <cstdlib>

#include "engine/Engine.h"
#include "platform/AppSettings.h"
#include "platform/DataFolderLock.h"
#include "platform/DependencyCheck.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Watchdog.h"
#include "platform/ads/EmbeddedAdNetwork.h"
#include "platform/ads/EmbeddedConsent.h"
#include "platform/ads/EmbeddedSecondNetwork.h"
#include "platform/analytics/EmbeddedAnalytics.h"
#include "platform/attribution/EmbeddedAttribution.h"
#include "platform/http/Http.h"
#include "platform/notifications/EmbeddedNotifications.h"
#include "platform/notifications/EmbeddedPermission.h"
#include "platform/remote_config/EmbeddedRemoteConfig.h"
#include "platform/review/EmbeddedReview.h"

namespace kerbside {
namespace {

std::filesystem::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is ignored: `/data` gives `/data/kerbside`, while `data` falls
    // through to the home folder.
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "kerbside";
    const char* home = std::getenv("HOME");
    if (!home || !*home) Fail("There is no home folder to keep the saved game in; name a folder with --data-dir");
    return std::filesystem::path(home) / ".local/share/kerbside";
}

}  // namespace

/// Each part may use those before it.
struct Platform::Parts {
    // Members are initialised in the order of their declaration, not of this list, so `folder` is
    // ready for those below that build their paths from it.
    Parts(const std::filesystem::path& dataFolder, const PlatformOptions& options)
        : folder(std::filesystem::absolute(dataFolder)),
          http(options.serverPatience),
          intents(folder / "intents.jsonl", options.desktop) {}

    std::filesystem::path folder;
    // Taken before the settings and preferences are opened and, as members are destroyed in
    // reverse, released after they are gone. Further down, it would let two copies open the same
    // files.
    DataFolderLock lock{folder};
    AppSettings settings{folder / "settings.json"};
    Device device;
    Preferences preferences{folder / "preferences.db"};
    Http http;
    DependencyCheck dependencyCheck;
    EmbeddedRemoteConfig remoteConfig{folder / "remote-config.json"};
    EmbeddedAnalytics analytics{folder / "analytics.jsonl"};
    EmbeddedAttribution attribution{folder / "attribution.jsonl"};
    EmbeddedReview review;
    EmbeddedIntents intents;
    EmbeddedNotifications notifications{folder / "notifications.jsonl"};
    EmbeddedPermission permission;
    EmbeddedAdNetwork adNetwork;
    EmbeddedSecondNetwork secondNetwork;
    EmbeddedConsent consent;
    Watchdog watchdog;
};

Platform::Platform(Engine& engine, const PlatformOptions& options)
    : engine(engine),
      parts(std::make_unique<Parts>(options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder, options)) {
    parts->device.isReachable = !options.offline;
    engine.frameBegan.Connect(*this, [this] { parts->http.DeliverResults(); });
    engine.frameEnded.Connect(*this, [this] { parts->preferences.Commit(); });
}

Platform::~Platform() {
    engine.Shutdown();
    // `Preferences` does not commit in its own destructor, so changes made during the shutdown
    // would be lost without this.
    parts->preferences.Commit();
}

const std::filesystem::path& Platform::DataFolder() {
    // Not for use while the parts are being built, since `parts` is set only when they are all
    // made.
    return Get().parts->folder;
}

}  // namespace kerbside
