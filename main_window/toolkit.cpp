#include "main_window/toolkit.h"

#include "main_window/twips.h"

#include <QFont>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QResource>
#include <QScreen>
#include <QWidget>

namespace {

short ButtonCodes(Qt::MouseButtons buttons)
{
    short code = 0;
    if (buttons & Qt::LeftButton)
        code += 1;
    if (buttons & Qt::RightButton)
        code += 2;
    if (buttons & Qt::MiddleButton)
        code += 4;
    return code;
}

short ShiftCodes(Qt::KeyboardModifiers modifiers)
{
    short code = 0;
    if (modifiers & Qt::ShiftModifier)
        code += 1;
    if (modifiers & Qt::ControlModifier)
        code += 2;
    if (modifiers & Qt::AltModifier)
        code += 4;
    return code;
}

// Asked for a family that no installed font has, Qt sorts every installed
// font against it, at every start. Fontconfig puts Arial's metric-compatible
// stand-ins first, so naming the first installed one picks what that sort
// would pick, without the sort. (A family installed from two foundries is
// listed with their names, and missed here: it then costs the sort.)
QString ArialFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString &candidate : {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                         QStringLiteral("Arimo")}) {
            if (installed.contains(candidate, Qt::CaseInsensitive))
                return candidate;
        }
        return QStringLiteral("Arial");
    }();
    return family;
}

MouseArguments Arguments(short button, const QMouseEvent &event, const QWidget &receiver)
{
    const QPointF at = event.position();
    return {button, ShiftCodes(event.modifiers()), float(at.x() * TwipsPerPixelX(receiver)),
            float(at.y() * TwipsPerPixelY(receiver))};
}

} // namespace

MouseArguments PressArguments(const QMouseEvent &event, const QWidget &receiver)
{
    return Arguments(ButtonCodes(event.button()), event, receiver);
}

MouseArguments MoveArguments(const QMouseEvent &event, const QWidget &receiver)
{
    return Arguments(ButtonCodes(event.buttons()), event, receiver);
}

// A widget that is on no screen yet has the primary screen for its own.
float TwipsPerPixelX(const QWidget &widget)
{
    return TwipsPerPixel(widget.screen()->logicalDotsPerInchX());
}

float TwipsPerPixelY(const QWidget &widget)
{
    return TwipsPerPixel(widget.screen()->logicalDotsPerInchY());
}

QImage RawPicture(const QString &resource, const QSize &size, QImage::Format format)
{
    auto *pixels = new QByteArray(QResource(resource).uncompressedData());
    const qsizetype rowBytes =
        qsizetype(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() / 8;
    if (pixels->size() != rowBytes * size.height()) {
        delete pixels;
        return {};
    }
    return QImage(
        reinterpret_cast<const uchar *>(pixels->constData()), size.width(), size.height(), rowBytes,
        format, [](void *owned) { delete static_cast<QByteArray *>(owned); }, pixels);
}

QFont ArialOfPixels(int pixels)
{
    QFont font(ArialFamily());
    font.setPixelSize(pixels);
    // The window shows digits, unit letters and "Top", which read the same
    // without kerning: shaping them would keep HarfBuzz, about as large as
    // the rest of what the window adds to Qt, in memory. Scripts that need
    // shaping are still shaped.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}
