#pragma once

#include "engine/core/Object.h"

namespace kerbside {

class CreativeLevelsManager;
class LevelGenerator;
class UserCreativeLevel;

/// The builders of the two built modes' own screens. Each adds a canvas, and wires it to the controllers it is given.
namespace editorInterface {

/// The four tabs with their shop. Returns the scene's controller, which sits on the canvas.
UserCreativeLevel& AddWizard(LevelGenerator& generator, CreativeLevelsManager& manager);
/// What covers the making of a random map. It is switched off.
Object& AddRandomMapIntro();

}  // namespace editorInterface
}  // namespace kerbside
