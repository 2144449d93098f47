// Benchmark of the game room.
//
// Start-up: how long the room takes from process start to its first painted frame, and
// how much memory it holds by then, against a bare Qt window of the same size started
// the same way. Each is run several times as a child process; the medians and the two
// ratios are printed.
//
// The time of a click: a seeded soak run through the real window, with the time each
// mouse event's handlers take, by game (the game whose screen the event reached; an
// event on the main menu counts for the game it opens, so Mahjongg's deal is there).
// The median and the 99th percentile are printed for each game.
//
//   vertalba_bench [runs] [events]
//
// Without a display it uses Qt's offscreen platform.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "shell/form1.h"
#include "soak.h"

namespace {

// Peak resident memory of this process in kB.
long peakRssKb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return -1;
}

// Reports once the first paint of the window, or of any widget in it, has been handled.
// (The room's screens cover the whole window, so the window itself may never paint.)
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [] {
        std::printf("painted\n");
        std::fflush(stdout);
        std::printf("rss %ld\n", peakRssKb());
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

int child(int argc, char** argv, bool room) {
  QApplication app(argc, argv);
  std::unique_ptr<QWidget> window;
  if (room) {
    window = std::make_unique<Form1>();
  } else {
    window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Vertalba"));
    window->setFixedSize(792, 573);
  }
  FirstPaint probe;
  app.installEventFilter(&probe);
  window->show();
  return app.exec();
}

struct Run {
  double ms;
  long rssKb;
};

Run measure(const QString& self, const QString& kind) {
  QProcess p;
  QElapsedTimer t;
  t.start();
  p.start(self, {QStringLiteral("--child"), kind});
  double ms = -1;
  QByteArray out;
  while (p.waitForReadyRead(20000)) {
    out += p.readAllStandardOutput();
    if (ms < 0 && out.contains("painted\n")) ms = double(t.nsecsElapsed()) / 1e6;
    if (out.contains("rss ")) break;
  }
  p.waitForFinished(20000);
  out += p.readAllStandardOutput();
  long rss = -1;
  const int at = out.indexOf("rss ");
  if (at >= 0) rss = out.mid(at + 4).trimmed().toLong();
  return {ms, rss};
}

template <class T>
T median(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The value below which 99 in 100 of the values lie.
double percentile99(std::vector<qint64> v) {
  std::sort(v.begin(), v.end());
  return double(v[std::min(v.size() - 1, v.size() * 99 / 100)]);
}

// The soak run's event times by game; false when the run broke an invariant.
bool clickTimes(long events) {
  QTemporaryDir scratch;  // the save files go there
  const QString home = QDir::currentPath();
  QDir::setCurrent(scratch.path());
  std::map<QString, std::vector<qint64>> times;
  const soak::Report report = soak::run(7, events, [&](const QString& game, qint64 ns) { times[game].push_back(ns); });
  QDir::setCurrent(home);
  if (!report.failure.empty()) {
    std::fprintf(stderr, "%s", report.failure.c_str());
    return false;
  }
  std::printf("time of a mouse event, %ld events (target under 1 ms for both figures):\n", report.sent);
  for (const auto& [game, ns] : times)
    std::printf("  %-11s %7zu mouse events   median %7.3f ms   99th percentile %7.3f ms   longest %7.3f ms\n", qPrintable(game),
                ns.size(), median(ns) / 1e6, percentile99(ns) / 1e6, double(*std::max_element(ns.begin(), ns.end())) / 1e6);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc >= 3 && QByteArray(argv[1]) == "--child") return child(argc, argv, QByteArray(argv[2]) == "room");

  QApplication app(argc, argv);
  const int runs = argc >= 2 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
  const long events = argc >= 3 ? std::max(1L, QByteArray(argv[2]).toLong()) : 50000;
  const QString self = QCoreApplication::applicationFilePath();
  std::vector<double> bareMs, roomMs;
  std::vector<long> bareKb, roomKb;
  for (int i = 0; i < runs; ++i) {  // interleaved, so both see the same machine
    Run b = measure(self, QStringLiteral("bare"));
    Run r = measure(self, QStringLiteral("room"));
    if (b.ms < 0 || r.ms < 0) {
      std::fprintf(stderr, "a child did not paint\n");
      return 1;
    }
    bareMs.push_back(b.ms);
    roomMs.push_back(r.ms);
    bareKb.push_back(b.rssKb);
    roomKb.push_back(r.rssKb);
  }
  const double bm = median(bareMs), rm = median(roomMs);
  const long bk = median(bareKb), rk = median(roomKb);
  std::printf("platform:            %s\n",
              qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").constData());
  std::printf("runs:                %d (medians)\n", runs);
  std::printf("bare window:         first frame %8.1f ms   peak memory %7ld kB\n", bm, bk);
  std::printf("game room:           first frame %8.1f ms   peak memory %7ld kB\n", rm, rk);
  std::printf("ratio first frame:   %.2f (target at most 1.5)\n", rm / bm);
  std::printf("ratio peak memory:   %.2f (target at most 1.5)\n", double(rk) / double(bk));
  return clickTimes(events) ? 0 : 1;
}
