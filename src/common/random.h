#pragma once
// A random source: seeded from the clock, uniform values in [0, 1). Every game draws
// from a source of its own, so a test can script one game's deals without caring
// which other game deals first.

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace vb {

class Random {
 public:
  Random();
  // A source that repeats: seeded once with this value, it ignores the clock.
  explicit Random(std::uint64_t seed);

  // Seeds the generator from the clock.
  void randomize();

  // The next uniform value in [0, 1): a scripted one while the script has values left,
  // otherwise one from the generator.
  double rnd();

  // The values rnd() serves next, in order, before the generator takes over again.
  // A new script replaces what is left of the old one; seeding keeps it.
  void script(std::vector<double> values);
  // How many scripted values were not used yet.
  int scriptLeft() const { return int(script_.size() - next_); }

 private:
  std::mt19937_64 engine_;
  bool fixed_ = false;
  std::vector<double> script_;
  std::size_t next_ = 0;
};

// The values that make the shuffle below draw exactly these numbers out of n, in order.
std::vector<double> drawsFor(const std::vector<int>& numbers, int n);

// The rejection shuffle every game deals with: seed from the clock, then for each next
// position draw int(n * rnd()), drawing again while the number is already taken, until
// count distinct numbers out of 0..n-1 are drawn.
std::vector<int> shuffle(Random& random, int n, int count);

}  // namespace vb
