#pragma once

#include <QString>

#include <memory>

class QTranslator;

// The program's translation in the first of the user's languages that it has
// one for, as Qt reads them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, with
// Qt's own translation of the same language where the system has it
// installed. Under English, C or a language without a translation nothing
// is loaded. The translations live as long as this object; each application
// that starts while it lives installs them.
class UserLanguage
{
public:
    UserLanguage();
    ~UserLanguage();
    UserLanguage(const UserLanguage &) = delete;
    UserLanguage &operator=(const UserLanguage &) = delete;

    // Whether anything was loaded.
    bool Translates() const;
    // Into the application that runs now.
    void Install() const;
    // TEXT of CONTEXT in the user's language, with no application needed;
    // TEXT itself where nothing is loaded or it has no translation.
    QString Translated(const char *context, const char *text) const;

private:
    std::unique_ptr<QTranslator> Program;
    std::unique_ptr<QTranslator> Toolkit;
};
