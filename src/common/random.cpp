/*
 * Serves uniform draws, taking from a test script before the engine, and builds the deal shuffle
 * on top of them.
 */
#include "common/random.h"

#include <chrono>

namespace vb {

Random::Random() : engine_(std::random_device{}()) {}

Random::Random(std::uint64_t seed) : engine_(seed), fixed_(true) {}

void Random::randomize() {
  // A source built with a seed keeps its sequence repeatable by ignoring reseeding.
  if (fixed_) return;
  engine_.seed(static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double Random::rnd() {
  // Scripted values take precedence, one per call, and reseeding leaves them in place.
  if (next_ < script_.size()) return script_[next_++];
  return std::generate_canonical<double, 53>(engine_);
}

void Random::script(std::vector<double> values) {
  script_ = std::move(values);
  next_ = 0;
}

std::vector<double> drawsFor(const std::vector<int>& numbers, int n) {
  std::vector<double> values;
  values.reserve(numbers.size());
  // Each value falls in the middle of its number's slot: number 3 of 10 gives 0.35, and int(10 *
  // 0.35) is 3.
  for (int v : numbers) values.push_back((v + 0.5) / n);
  return values;
}

std::vector<int> shuffle(Random& random, int n, int count) {
  random.randomize();
  std::vector<int> drawn;
  std::vector<bool> taken(std::size_t(n), false);
  drawn.reserve(std::size_t(count));
  while (int(drawn.size()) < count) {
    const int v = int(n * random.rnd());
    // A number already taken is thrown away and drawn again, so an exhausted script gives way to
    // the engine.
    if (v < 0 || v >= n || taken[std::size_t(v)]) continue;  // draw again
    taken[std::size_t(v)] = true;
    drawn.push_back(v);
  }
  return drawn;
}

}  // namespace vb
