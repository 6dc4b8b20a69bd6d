#pragma once

namespace kerbside {

void BuildTutorialScene();

}  // namespace kerbside
