#include "common/random.h"

#include <chrono>
#include <cstddef>
#include <random>

namespace vb {
namespace {

std::mt19937_64& engine() {
  static std::mt19937_64 e(std::random_device{}());
  return e;
}

struct Script {
  std::vector<double> values;
  std::size_t next = 0;
  bool active = false;
};

Script& script() {
  static Script s;
  return s;
}

}  // namespace

void randomize() {
  engine().seed(static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double rnd() {
  Script& s = script();
  if (s.active && s.next < s.values.size()) return s.values[s.next++];
  return std::generate_canonical<double, 53>(engine());
}

ScriptedRandom::ScriptedRandom(std::vector<double> values) {
  script().values = std::move(values);
  script().next = 0;
  script().active = true;
}

ScriptedRandom::~ScriptedRandom() { script() = Script{}; }

int ScriptedRandom::left() const { return int(script().values.size() - script().next); }

std::vector<double> drawsFor(const std::vector<int>& numbers, int n) {
  std::vector<double> values;
  values.reserve(numbers.size());
  for (int v : numbers) values.push_back((v + 0.5) / n);
  return values;
}

std::vector<int> shuffle(int n, int count) {
  randomize();
  std::vector<int> drawn;
  std::vector<bool> taken(std::size_t(n), false);
  drawn.reserve(std::size_t(count));
  while (int(drawn.size()) < count) {
    int v = int(n * rnd());
    if (v < 0 || v >= n || taken[std::size_t(v)]) continue;  // draw again
    taken[std::size_t(v)] = true;
    drawn.push_back(v);
  }
  return drawn;
}

}  // namespace vb
