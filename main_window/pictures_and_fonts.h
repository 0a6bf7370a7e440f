#pragma once

#include <QImage>

class QFont;
class QSize;
class QString;

// A picture stored as raw pixels of the given size and format, shown where
// the resource lies without decoding or copying it (a compressed resource is
// expanded first). A null image if the resource does not hold that many
// pixels.
QImage RawPicture(const QString &resource, const QSize &size, QImage::Format format);

// "Arial" at a size in pixels, as the window draws its texts. Where Arial is
// not installed, the first installed of the families that are drawn to its
// metrics stands in for it, as fontconfig's own rules have it.
QFont ArialOfPixels(int pixels);
