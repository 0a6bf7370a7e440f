#pragma once

#include <QString>
#include <QStringView>

// The plural form that a number, as written, takes in a language: CLDR's
// cardinal categories "one" and "other", all that the unit words have. The
// language is the translation's own, since the words come from it: it may
// differ from the locale that writes the numbers.
enum class PluralForm { One, Other };

// NUMBER is the text of a number, with either decimal separator; LANGUAGE a
// language code, "fr" or "fr_FR". French takes "one" for 0 ≤ n < 2; English,
// German and every language without a rule of its own here for exactly 1,
// written without decimals.
PluralForm PluralOf(QStringView number, QStringView language);

// The language that the translation in use names for its plural rule; "en"
// where none is loaded.
QString TranslationLanguage();
