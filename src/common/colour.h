#pragma once
// Colours are kept as the program stores them: 0x00BBGGRR (blue in the high byte),
// or 0x800000xx for the desktop's system colour xx. Rules compare and store these
// values; only painting turns them into real colours.

#include <cstdint>

namespace vb {

using Colour = std::uint32_t;

constexpr Colour rgb(int r, int g, int b) { return Colour(r & 0xFF) | Colour(g & 0xFF) << 8 | Colour(b & 0xFF) << 16; }

// System colours used by the games.
constexpr Colour kWindowBackground = 0x80000005;
constexpr Colour kWindowText = 0x80000008;
constexpr Colour kActiveBorder = 0x8000000A;
constexpr Colour kHighlightText = 0x8000000E;
constexpr Colour kButtonFace = 0x8000000F;
constexpr Colour kButtonShadow = 0x80000010;
constexpr Colour kButtonText = 0x80000012;
constexpr Colour k3DLight = 0x80000016;
constexpr Colour kInfoBackground = 0x80000018;

// A few plain colours that many screens use.
constexpr Colour kBlack = 0x00000000;
constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kRed = 0x000000FF;
constexpr Colour kGreen = 0x0000FF00;
constexpr Colour kBlue = 0x00FF0000;
constexpr Colour kYellow = 0x0000FFFF;
constexpr Colour kCyan = 0x00FFFF00;
constexpr Colour kMagenta = 0x00FF00FF;

}  // namespace vb
