#pragma once
// A seeded stream of mouse input for the whole game room. The driver builds the real
// window offscreen with every game's random source seeded from the same seed, sends it
// mouse events through Qt's window-level input path (presses, releases, double clicks,
// bursts, moves and drags, on controls and off them, on whatever screen is shown), and
// checks after each event that the room still holds together. A run repeats exactly.

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

class Form1;
struct RandomSources;

namespace soak {

struct Event {
  enum Kind { Click, DoubleClick, PressOnly, ReleaseOnly, Move, Drag, Burst };
  Kind kind = Click;
  Qt::MouseButton button = Qt::LeftButton;
  QPoint at, to;   // window pixels; `to` is where a drag ends
  int count = 1;   // clicks in a burst
  QString target;  // what lies under `at` when the event was chosen
  std::string describe() const;
};

class Driver {
 public:
  explicit Driver(std::uint64_t seed);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // The next event of the stream.
  Event next();
  // Sends it to the window, one press, release or move at a time; returns when every
  // handler it started has run. `each` hears how long each of them took, in nanoseconds.
  void send(const Event& e, const std::function<void(qint64 ns)>& each = {});
  // Empty when every invariant holds, otherwise what is broken.
  std::string check() const;
  // The game whose screen is shown: "menu", "poker", "videopoker", "domino", "catena",
  // "ramino" or "mahjongg".
  QString game() const;

  Form1& form() { return *form_; }

 private:
  std::mt19937_64 rng_;
  std::unique_ptr<RandomSources> randoms_;
  std::unique_ptr<Form1> form_;
};

// A whole run: `events` events from `seed`, checked after each one. `onEvent` hears, for
// every press, release and move sent, the game it reached (the game shown, or the game
// an event on the main menu opened) and the nanoseconds its handling took.
struct Report {
  long sent = 0;
  std::string failure;  // empty when the run held
};
Report run(std::uint64_t seed, long events, const std::function<void(const QString& game, qint64 ns)>& onEvent = {});

}  // namespace soak
