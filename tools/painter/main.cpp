/*
 * Paints screen images headless and writes them as PNG files. Each painter adds itself to a shared
 * list through a Register object, and main runs the painters in the order they were added. The
 * first argument names the asset folder, "assets" when there are no arguments. Any further
 * arguments pick screens by name, and with none every screen is painted.
 */
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <utility>
#include <vector>

#include "painter.h"

namespace painter {
namespace {
// A function-local static, so the list exists before any Register built during static
// initialisation uses it.
std::vector<std::pair<QString, PaintScreen>>& registry() {
  static std::vector<std::pair<QString, PaintScreen>> r;
  return r;
}
}  // namespace

Register::Register(const char* screen, PaintScreen paint) { registry().emplace_back(QString::fromLatin1(screen), paint); }

QImage canvas(int width, int height, QColor fill) {
  QImage img(width, height, QImage::Format_RGB32);
  img.fill(fill);
  return img;
}

QFont font(int pixelSize, QFont::Weight weight, bool antialias) {
  QFont f;
  f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
  f.setPixelSize(pixelSize);
  f.setWeight(weight);
  f.setStyleStrategy(antialias ? QFont::PreferAntialias : QFont::NoAntialias);
  return f;
}

void save(const QImage& image, const QDir& assets, const QString& path) {
  const QString file = assets.filePath(path);
  // Folders in the path are made first. A failed write is reported on standard error, but the run
  // goes on and still exits with 0.
  QDir().mkpath(QFileInfo(file).absolutePath());
  if (!image.save(file, "PNG")) std::fprintf(stderr, "could not write %s\n", qPrintable(file));
}

}  // namespace painter

int main(int argc, char** argv) {
  // The offscreen platform is set before the application is built, so no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  const QDir assets(args.isEmpty() ? QStringLiteral("assets") : args.takeFirst());
  for (const auto& [screen, paint] : painter::registry()) {
    // Names that match no registered screen are ignored without a message.
    if (!args.isEmpty() && !args.contains(screen)) continue;
    paint(assets);
    std::printf("painted %s\n", qPrintable(screen));
  }
  return 0;
}
