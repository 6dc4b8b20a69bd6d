#pragma once

namespace kerbside {

class Object;
class OffRoadClassicManager;
struct TrailRecord;

/// Fills a level's object with its land, track, features and `Route`, and the manager's groups with its plants and
/// birds. The bus must be in the scene.
void BuildTrail(Object& level, const TrailRecord& record, OffRoadClassicManager& manager);

}  // namespace kerbside
