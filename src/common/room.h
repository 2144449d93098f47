#pragma once
// What a game needs of the window around it: the client area that holds its screens,
// the main menu its return button goes back to, the labels that carry the three
// cursor pictures (pointing hand, grabbing hand, arrow) and the game's own random source.

#include "common/controls.h"
#include "common/random.h"

namespace vb {

struct Room {
  Container& window;
  Frame& menu;
  const Label& hand;
  const Label& grab;
  const Label& arrow;
  Random& random;
};

}  // namespace vb
