// What is translated, as the user of each locale reads and hears it: the
// library's texts, the window's and Qt's own entries in a field's menu, with
// the translations loaded as main() loads them. The same program runs once
// per locale. The words that a text should have come from the translation of
// the locale's language, loaded apart: translations/*.ts stay the one place
// that writes them.
#include "window_fixture.h"

#include "calculator/plural.h"
#include "calculator/quantity.h"
#include "main_window/mirvane.h"
#include "startup/user_language.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QTranslator>

#include <memory>

class TestUserLanguage : public WindowFixture
{
    Q_OBJECT

private:
    // TEXT of CONTEXT in the locale's language, as TRANSLATION writes it; in
    // English, TEXT itself.
    QString expected(const QTranslator &translation, const QByteArray &context,
                     const QByteArray &text) const
    {
        if (Language == u"en")
            return QString::fromUtf8(text);
        const QString translated = translation.translate(context.constData(), text.constData());
        // A text that the translation lacks would pass untranslated.
        if (translated.isEmpty())
            return QStringLiteral("a translation of ") + QString::fromUtf8(text);
        return translated;
    }

    // The text that the window shows after the user's steps for WHAT.
    QString windowText(const QString &what)
    {
        if (what == u"result menu") {
            const QList<QAction *> entries = resultMenuEntries();
            return entries.isEmpty() ? QString() : entries.first()->text();
        }
        if (what == u"field's name")
            return accessibleOf("CT")->text(QAccessible::Name);
        if (what == u"Qt's entry on a field") {
            // The accelerator's mark is Qt's and stays in the text.
            const std::unique_ptr<QMenu> menu(LT->createStandardContextMenu());
            return menu->actions().value(0) ? menu->actions().value(0)->text().section(u'\t', 0, 0)
                                            : QString();
        }
        return QStringLiteral("no steps for ") + what;
    }

private slots:
    void initTestCase()
    {
        const QString name = QLocale::system().name();
        QVERIFY2(name == u"de_DE" || name == u"fr_FR" || name == u"en_US" || name == u"C",
                 qPrintable(QStringLiteral("no table for the locale ") + name));
        // English is the program's own language: nothing is loaded for en_US and C.
        Language = name == u"de_DE" || name == u"fr_FR" ? name.first(2) : QStringLiteral("en");
        if (Language != u"en") {
            QVERIFY(Program.load(QStringLiteral(":/i18n/mirvane_") + Language));
            QVERIFY(Toolkit.load(QStringLiteral("qtbase_") + Language,
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        }
        Installed = std::make_unique<UserLanguage>();
        Installed->Install();
    }

    void the_locales_language_is_loaded()
    {
        QCOMPARE(Installed->Translates(), Language != u"en");
        // The unit words take the plural rule of the translation's language.
        QCOMPARE(TranslationLanguage(), Language);
    }

    // With no window; a unit word by the plural rule of the language.
    void the_library_speaks_the_users_language()
    {
        QCOMPARE(InUseText(Quantity::Inductance, std::nullopt, u"."),
                 expected(Program, "Quantity", "Nothing in use yet: end the number with u or m"));
        // French takes the singular below 2, German and English for 1 alone.
        QCOMPARE(SpokenQuantity(Quantity::Inductance, 0.5e-6, u",").section(u' ', 1),
                 expected(Program, "Quantity", Language == u"fr" ? "microhenry" : "microhenries"));
    }

    // An entry's hint shows whole in the field, at the window's size; the
    // full wording is the field's tooltip.
    void an_entrys_hint_fits_the_field_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+F") << int(Qt::Key_F);
        QTest::newRow("Ctrl+R") << int(Qt::Key_R);
        QTest::newRow("Ctrl+B") << int(Qt::Key_B);
    }

    void an_entrys_hint_fits_the_field()
    {
        QFETCH(int, key);
        for (QLineEdit *field : {LT, CT}) {
            typeInto(field, QString());
            QTest::keyClick(field, Qt::Key(key), Qt::ControlModifier);
            const QString hint = field->placeholderText();
            QVERIFY(!hint.isEmpty());
            // A frameless line edit keeps a margin of 2 pixels on either side.
            const int room = field->contentsRect().width() - 4;
            const int needed = field->fontMetrics().horizontalAdvance(hint);
            QVERIFY2(needed <= room, qPrintable(QStringLiteral("\"%1\" needs %2 pixels of %3")
                                                    .arg(hint)
                                                    .arg(needed)
                                                    .arg(room)));
            QVERIFY(field->toolTip().size() > hint.size());
            QTest::keyClick(field, Qt::Key_Escape);
        }
    }

    // Each text by its own road: the window's tr(), a name that the window
    // translates from its table, and Qt's own translation.
    void the_window_speaks_the_users_language_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected");
        QTest::newRow("result menu") << "result menu" << expected(Program, "ResultLine", "&Copy");
        QTest::newRow("field's name")
            << "field's name" << expected(Program, "ScreenReader", "Capacitance");
        QTest::newRow("Qt's entry on a field")
            << "Qt's entry on a field" << expected(Toolkit, "QLineEdit", "&Undo");
    }

    void the_window_speaks_the_users_language()
    {
        QFETCH(QString, what);
        QFETCH(QString, expected);
        QCOMPARE(windowText(what), expected);
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

private:
    QString Language; // "de", "fr" or "en"
    QTranslator Program;
    QTranslator Toolkit;
    std::unique_ptr<UserLanguage> Installed;
};

QTEST_MAIN(TestUserLanguage)
#include "test_user_language.moc"
