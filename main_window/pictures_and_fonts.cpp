#include "main_window/pictures_and_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QWidget>

namespace {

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

} // namespace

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

// Through QGuiApplication, because QApplication's setter also drops the
// fonts that the desktop gives menus and other classes of widget.
void CreateInFont(QWidget &window, const QFont &font, const std::function<void()> &create)
{
    const QFont desktop = QGuiApplication::font();
    window.setFont(font);
    QGuiApplication::setFont(font.resolve(desktop));
    create();
    QGuiApplication::setFont(desktop);
}

void FollowDesktopFont()
{
    QGuiApplication::setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}
