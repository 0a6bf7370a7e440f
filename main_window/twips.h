#pragma once

// Positions and sizes of the window and its controls are kept in twips,
// 1/1440 inch, so that they mean the same place at any screen scale.
constexpr double TwipsPerInch = 1440;

// Twips per logical pixel for a screen of `dotsPerInch` logical dots per inch.
float TwipsPerPixel(double dotsPerInch);

// A length in twips as whole pixels: the nearest integer, a half to the even
// neighbour, clamped to the 32-bit range that window coordinates have.
int PixelsFromTwips(double twips, float twipsPerPixel);

// A window's left or top edge as whole pixels, kept where the window's whole
// `extent` across or down still has 32-bit coordinates, so that its right or
// bottom edge cannot overflow.
int EdgePixels(double twips, float twipsPerPixel, int extent);

// An edge read from outside, in twips, brought within what a window position
// can be before it is narrowed, so that no conversion overflows.
float EdgeTwips(double twips, float twipsPerPixel);
