#pragma once
// The room's random generator: seeded from the clock, uniform values in [0, 1).
// Tests script the values through ScriptedRandom.

#include <vector>

namespace vb {

// Seeds the generator from the clock.
void randomize();

// The next uniform value in [0, 1): a scripted one while a script has values left,
// otherwise one from the generator.
double rnd();

// While alive, rnd() serves these values first, in order. Scripts do not nest.
class ScriptedRandom {
 public:
  explicit ScriptedRandom(std::vector<double> values);
  ~ScriptedRandom();
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;
  // How many scripted values were not used.
  int left() const;
};

// The values that make the shuffle below draw exactly these numbers out of n, in order.
std::vector<double> drawsFor(const std::vector<int>& numbers, int n);

// The rejection shuffle every game deals with: seed from the clock, then for each next
// position draw int(n * rnd()), drawing again while the number is already taken, until
// count distinct numbers out of 0..n-1 are drawn.
std::vector<int> shuffle(int n, int count);

}  // namespace vb
