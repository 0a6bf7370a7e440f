#include "main_window/pictures_and_fonts.h"

#include "main_window/layout.h"

#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QResource>
#include <QWidget>
#include <QWindow>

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

// Making the native window before the window is placed would leave its
// place to the window manager where the saved place is the widget's own
// (0, 0), and the widget gives its native window its own icon, none, as it
// makes it. So the icon is given as the window is first shown: the show
// event comes before the window is mapped.
class NativeWindowIcon : public QObject
{
public:
    explicit NativeWindowIcon(QWidget &window)
        : QObject(&window)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            static_cast<QWidget *>(watched)->windowHandle()->setIcon(ProgramIcon());
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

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

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int scale : {1, 2}) {
        icon.addPixmap(QPixmap::fromImage(
            RawPicture(scale > 1 ? QStringLiteral(":/icon@2x.rgba") : QStringLiteral(":/icon.rgba"),
                       Layout::IconSize * scale, QImage::Format_RGBA8888)));
    }
    return icon;
}

void SetProgramIcon(QWidget &window)
{
    window.installEventFilter(new NativeWindowIcon(window));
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
