#pragma once
// The asset painter: draws every bitmap of the game room from its description and
// writes it as a PNG under assets/<screen>/. Each screen's file registers one function.
//
//   vertalba_painter [assets folder] [screen ...]

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>

namespace painter {

using PaintScreen = void (*)(const QDir& assets);

// Put at namespace scope in a screen's file: static painter::Register r("poker", &paintPoker);
struct Register {
  Register(const char* screen, PaintScreen paint);
};

// A colour written as the program stores it, 0x00BBGGRR.
inline QColor bgr(std::uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// A 24-bit picture filled with one colour.
QImage canvas(int width, int height, QColor fill);

// A font of the given pixel size; without antialiasing the text keeps to the pen's colour.
QFont font(int pixelSize, QFont::Weight weight = QFont::Bold, bool antialias = true);

// Writes assets/<path> (for example "poker/ufo.png"), making the folder when missing.
void save(const QImage& image, const QDir& assets, const QString& path);

}  // namespace painter
