#pragma once

#include <cstdint>
#include <limits>

// Positions and sizes of the window and its controls are kept in twips,
// 1/1440 inch, so that they mean the same place at any screen scale.
constexpr double TwipsPerInch = 1440;

// The pixel coordinates that a window's edges can take. X11 keeps window
// positions in 16 bits: beyond them a position wraps around, and the window
// would stand elsewhere than the program believes.
constexpr int LowestEdge = std::numeric_limits<std::int16_t>::min();
constexpr int HighestEdge = std::numeric_limits<std::int16_t>::max();

// Twips per logical pixel for a screen of `dotsPerInch` logical dots per inch.
float TwipsPerPixel(double dotsPerInch);

// A length in twips as whole pixels: the nearest integer, a half to the even
// neighbour, clamped to the 32-bit range of the toolkit's coordinates.
int PixelsFromTwips(double twips, float twipsPerPixel);

// A window's left or top edge as whole pixels, kept where the window's whole
// `extent` across or down still lies within the edges' coordinates.
int EdgePixels(double twips, float twipsPerPixel, int extent);

// An edge read from outside, in twips, brought within what a window position
// can be before it is narrowed, so that it names a place the window can stand.
float EdgeTwips(double twips, float twipsPerPixel);
