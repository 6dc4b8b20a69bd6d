#pragma once

namespace kerbside {

/// The panels that exercise the services by hand, and the street viewer. No part of the game leads to them:
/// `--scene NAME` opens one.
void RegisterDeveloperScenes();

}  // namespace kerbside
