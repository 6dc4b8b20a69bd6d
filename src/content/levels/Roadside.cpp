/*
 * Turns spots on a street into poses, and places fixed models in the scenery or loose cones in the
 * level there.
 */
#include "content/levels/Roadside.h"

#include "content/kit/street/Furniture.h"
#include "content/kit/street/Markers.h"

namespace kerbside {

void Put(LevelSite& site, const Path& street, Vec2 spot, const Model& model, float yaw) {
    site.scenery.Place(Turned(street.At(spot.x, spot.y), yaw), model);
}

void PutCones(LevelSite& site, const Path& street, Vec2 from, Vec2 to, int count) {
    for (int cone = 0; cone < count; ++cone) {
        // Needs at least two cones, because both ends get one: four cones stand at shares 0, 1/3,
        // 2/3 and 1.
        const Vec2 spot = Lerp(from, to, cone / (count - 1.0f));
        markers::AddLooseCone(site.level, street.At(spot.x, spot.y).position);
    }
}

void Warn(LevelSite& site, const Path& street) {
    site.scenery.Place(Turned(Moved(street.At(2), {roads::halfWidth + 1, roads::kerbHeight, 0}), facingTheBus),
                       models::WarningSign);
}

}  // namespace kerbside
