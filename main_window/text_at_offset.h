#pragma once

#include <QAccessible>

class QString;

// The part of a single-line text at an offset that a boundary type delimits,
// as QAccessibleTextInterface::textAtOffset gives it, but for every offset:
// -1 is the end, and outside the text, or for no boundary, the part is empty
// with both offsets -1. At the end of the text a word or sentence is the
// empty part there.
QString TextAtOffset(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
                     int *startOffset, int *endOffset);
