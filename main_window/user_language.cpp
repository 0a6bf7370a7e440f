/*
 * Loads the program's translation for the system's language and a matching one for Qt, which
 * Install() then hands to the application.
 */
#include "main_window/user_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

UserLanguage::UserLanguage()
{
    auto program = std::make_unique<QTranslator>();
    // Without a translation of the program, Qt's is not loaded either, so the two do not mix
    // languages.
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

// A QTranslator leaves the application when destroyed, so this object must live as long as its
// texts are needed.
UserLanguage::~UserLanguage() = default;

void UserLanguage::Install() const
{
    for (QTranslator *translator : {Program.get(), Toolkit.get()}) {
        if (translator != nullptr)
            QCoreApplication::installTranslator(translator);
    }
}
