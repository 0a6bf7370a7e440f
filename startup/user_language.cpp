#include "startup/user_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// English is the program's own language, and C is English too. Qt's search
// for a translation would find none for them only after trying two dozen
// names, which an English start-up has no need to pay for. A language that
// Qt does not know it lists as itself and then "C", both read as C: the
// search goes on past them, as gettext's does, and Qt's own search for a
// translation does too.
bool SpeaksEnglishFirst()
{
    const QStringList languages = QLocale::system().uiLanguages();
    for (const QString &name : languages) {
        const QLocale::Language language = QLocale(name).language();
        if (language != QLocale::C && language != QLocale::AnyLanguage)
            return language == QLocale::English;
    }
    return true;
}

} // namespace

UserLanguage::UserLanguage()
{
    if (SpeaksEnglishFirst())
        return;
    auto program = std::make_unique<QTranslator>();
    if (!program->load(QLocale::system(), QStringLiteral("mirvane"), QStringLiteral("_"),
                       QStringLiteral(":/i18n")))
        return;
    Program = std::move(program);
    // Qt's entries follow the language that the program speaks, not the
    // first one that Qt happens to have.
    auto toolkit = std::make_unique<QTranslator>();
    if (toolkit->load(QLocale(Program->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        Toolkit = std::move(toolkit);
}

UserLanguage::~UserLanguage() = default;

bool UserLanguage::Translates() const
{
    return Program != nullptr;
}

void UserLanguage::Install() const
{
    for (QTranslator *translator : {Program.get(), Toolkit.get()}) {
        if (translator != nullptr)
            QCoreApplication::installTranslator(translator);
    }
}

QString UserLanguage::Translated(const char *context, const char *text) const
{
    const QString translated = Program ? Program->translate(context, text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}
