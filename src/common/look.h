#pragma once
// How stored values look on screen: twips to pixels, the fonts by the names the
// screens give, the bitmaps built into the program and the room's three cursors.

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include "common/colour.h"

namespace vb {

// The colour to paint for a stored value.
QColor toQColor(Colour c);

// 15 twips to the pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) { return (twips >= 0 ? twips + 7 : twips - 7) / kTwipsPerPixel; }
constexpr int twips(int pixels) { return pixels * kTwipsPerPixel; }

// A font as the screens name it: "MS Sans Serif", "Arial", "Arial Black", in points.
struct Font {
  QString name = QStringLiteral("MS Sans Serif");
  double points = 9.75;
  bool bold = false;
  bool italic = false;
  bool operator==(const Font&) const = default;
};

// The fonts the screens use, each named once.
namespace font {
inline const Font sansBold8{QStringLiteral("MS Sans Serif"), 8.25, true};
inline const Font sansBold10{QStringLiteral("MS Sans Serif"), 9.75, true};
inline const Font sansBold18{QStringLiteral("MS Sans Serif"), 18, true};
inline const Font arialBold8{QStringLiteral("Arial"), 8.25, true};
inline const Font arialBold10{QStringLiteral("Arial"), 9.75, true};
inline const Font heavy8{QStringLiteral("Arial Black"), 8.25, true};
inline const Font heavy10{QStringLiteral("Arial Black"), 9.75, true};
inline const Font heavy12{QStringLiteral("Arial Black"), 12, true};
inline const Font heavy20{QStringLiteral("Arial Black"), 20.25, true};
}  // namespace font

// Maps the font to one Debian ships, sized in pixels at 96 dpi so the fixed layout
// does not move with the desktop's dpi.
QFont toQFont(const Font& font);

// A picture is the resource path of a bitmap built into the program (":/poker/ufo.png");
// an empty path is no picture.
using Picture = QString;

// The bitmap of a picture, loaded the first time it is asked for and kept.
const QPixmap& pixmapOf(const Picture& picture);

// The cursor pictures carried by the main menu's labels.
enum class Pointer { None, Hand, Grab, Arrow };
const QCursor& cursorFor(Pointer pointer);

}  // namespace vb
