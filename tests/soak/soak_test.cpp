// Anything a mouse can do, on every screen: a long seeded stream of input through the
// real window, with the room's invariants checked after every event.
//
//   VERTALBA_SOAK_SEED=<seed> VERTALBA_SOAK_EVENTS=<count> build/test_soak

#include "soak.h"

#include <gtest/gtest.h>

#include <map>

#include "support/savefile.h"

namespace {

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
  bool ok = false;
  const qulonglong v = qEnvironmentVariable(name).toULongLong(&ok);
  return ok ? v : fallback;
}

TEST(Soak, TheRoomHoldsUnderASeededStreamOfMouseInput) {
  const std::uint64_t seed = fromEnvironment("VERTALBA_SOAK_SEED", 20261213);
  const long events = long(fromEnvironment("VERTALBA_SOAK_EVENTS", 20000));
  savefile::ScratchFolder scratch;
  ASSERT_TRUE(scratch.isValid());
  std::map<QString, long> seen;  // events per game, to show that every game was played
  const soak::Report report = soak::run(seed, events, [&seen](const QString& game, qint64) { ++seen[game]; });
  EXPECT_EQ(report.failure, "");
  EXPECT_EQ(report.sent, events);
  std::printf("seed %llu: %ld events:", static_cast<unsigned long long>(seed), report.sent);
  for (const auto& [game, n] : seen) std::printf(" %s %ld", qPrintable(game), n);
  std::printf("\n");
  if (events >= 5000)
    for (const char* game : {"menu", "poker", "videopoker", "domino", "catena", "ramino", "mahjongg"})
      EXPECT_GT(seen[QString::fromLatin1(game)], 0) << game << " was never reached";
}

}  // namespace
