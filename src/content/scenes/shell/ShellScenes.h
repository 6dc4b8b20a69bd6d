#pragma once

namespace kerbside {

/// The first scene: the services, the bridge to them with its loading screen, and the splash picture.
void BuildSplashScene();
void BuildQuitScene();

}  // namespace kerbside
