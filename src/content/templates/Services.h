#pragma once

namespace kerbside {

/// Creates the persistent service managers, configured from the application's settings. The first scene calls it.
void CreateServices();

}  // namespace kerbside
