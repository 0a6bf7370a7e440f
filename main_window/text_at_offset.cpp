#include "main_window/text_at_offset.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace {

bool DelimitsAnItem(const QTextBoundaryFinder &finder)
{
    return finder.boundaryReasons()
           & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
}

} // namespace

// Qt 6.4's own textAtOffset never returns for a word or a sentence at the
// end of the text (or at -1): it loops while QTextBoundaryFinder's
// toNextBoundary() gives -1, which is less than the text's length. The same
// walk here stops at the text's ends.
QString TextAtOffset(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
                     int *startOffset, int *endOffset)
{
    const auto length = int(text.size());
    if (offset == -1)
        offset = length;
    *startOffset = *endOffset = -1;
    if (offset < 0 || offset > length)
        return {};
    QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
    switch (boundary) {
    case QAccessible::CharBoundary:
        break;
    case QAccessible::WordBoundary:
        type = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        type = QTextBoundaryFinder::Sentence;
        break;
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        *startOffset = 0;
        *endOffset = length;
        return text;
    case QAccessible::NoBoundary:
        return {};
    }
    QTextBoundaryFinder finder(type, text);
    finder.setPosition(offset);
    qsizetype start = offset;
    while (start > 0 && !DelimitsAnItem(finder))
        start = finder.toPreviousBoundary();
    finder.setPosition(offset);
    qsizetype end = offset;
    while (end < length) {
        end = finder.toNextBoundary();
        if (end < 0)
            end = length;
        else if (!DelimitsAnItem(finder))
            continue;
        break;
    }
    *startOffset = int(start);
    *endOffset = int(end);
    return text.sliced(start, end - start);
}
