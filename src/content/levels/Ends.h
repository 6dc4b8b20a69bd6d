#pragma once

#include "content/kit/street/Route.h"

// The two ends of a street level. Each closes the road there and adds its share of the route.

namespace kerbside {

struct LevelRecord;
struct LevelSite;

/// Where the far view of a level that sets off backwards looks from, in metres to the right of the bus (so, to its
/// left) and ahead of it. The camera turns round for such a level.
constexpr Vec2 farViewOfReverseStart{-14, 15};

/// The land (x and z) that each needs, as seen looking out of that end of the course.
Rect RoomForStart(const LevelRecord& record);
Rect RoomForFinish(const LevelRecord& record);

/// Leaves the route with a forward leg that has reached the beginning of the course.
void BuildStart(LevelSite& site, Route& route);
void BuildFinish(LevelSite& site, Route& route);
/// The bay or the drop-off stop alone, for a street that is already there and goes on beyond the course.
void FinishAtKerb(LevelSite& site, Route::Leg& leg);

}  // namespace kerbside
