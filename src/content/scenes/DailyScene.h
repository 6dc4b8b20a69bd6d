#pragma once

#include <string>
#include <vector>

#include "content/levels/LevelRecord.h"

namespace kerbside {

/// One of the daily challenge's obstacle courses.
struct DailyCourse {
    std::string title;
    LevelRecord record;
};

/// In the order in which they open.
const std::vector<DailyCourse>& DailyCourses();
void BuildDailyScene();

}  // namespace kerbside
