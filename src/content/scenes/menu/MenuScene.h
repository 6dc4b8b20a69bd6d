#pragma once

namespace kerbside {

void BuildMenuScene();

}  // namespace kerbside
