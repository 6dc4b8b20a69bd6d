#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"

/// The animals of the wild. Each fills an object that stands at its origin and looks along +Z, and gives it an
/// `Animator`.
namespace kerbside::animals {

enum class Species { deer, stag, camel, wolf, panther, bear };

/// Its states are "stand", "walk", "run" and "howl". The parameter "move" and the trigger "run" start it running, and
/// the trigger "howl" makes it howl once.
void BuildBeast(Object& object, Species species);
/// Flaps and glides.
void BuildBird(Object& object, Color plumage);
/// Sits, sways and waves.
void BuildMonkey(Object& object);

}  // namespace kerbside::animals
