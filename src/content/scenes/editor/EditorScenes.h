#pragma once

namespace kerbside {

/// Registers "UserCreative" and "RandomMaps". They are the same scene; the mode decides who lays the road.
void RegisterEditorScenes();

}  // namespace kerbside
