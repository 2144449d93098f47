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

  // The way back from a game's first screen: its screen is hidden, then the menu shown.
  void backToMenu(Frame& screen) const {
    screen.hide();
    menu.show();
  }
  // The same with a game's own step between the two.
  template <class Between>
  void backToMenu(Frame& screen, Between between) const {
    screen.hide();
    between();
    menu.show();
  }
};

}  // namespace vb
