// The language that the program speaks for each LANGUAGE, as gettext reads
// it: the first one that it has a translation for, past those that are
// unknown. Qt reads the user's languages once a process, so each row runs
// this program again, as "probe", under its own environment.
#include "startup/user_language.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

int Probe(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const UserLanguage language;
    // The code that the translation gives for its own language.
    std::fputs(qPrintable(language.Translated("Plural", "en")), stdout);
    return 0;
}

} // namespace

class TestLanguageFallback : public QObject
{
    Q_OBJECT

private slots:
    void the_first_known_language_with_a_translation_speaks_data()
    {
        QTest::addColumn<QString>("languages");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("spoken"); // the language's code
        QTest::newRow("French") << "fr"
                                << "C.UTF-8"
                                << "fr";
        QTest::newRow("an unknown language, then French") << "xx:fr"
                                                          << "C.UTF-8"
                                                          << "fr";
        QTest::newRow("two unknown, then German") << "xx:yy_ZZ:de_DE"
                                                  << "C.UTF-8"
                                                  << "de";
        QTest::newRow("one without a translation, then German") << "pt_BR:de"
                                                                << "C.UTF-8"
                                                                << "de";
        QTest::newRow("English first") << "en:fr"
                                       << "C.UTF-8"
                                       << "en";
        QTest::newRow("unknown alone") << "xx"
                                       << "C.UTF-8"
                                       << "en";
        QTest::newRow("none, under a German locale") << ""
                                                     << "de_DE.UTF-8"
                                                     << "de";
        QTest::newRow("none, under C") << ""
                                       << "C.UTF-8"
                                       << "en";
    }

    void the_first_known_language_with_a_translation_speaks()
    {
        QFETCH(QString, languages);
        QFETCH(QString, locale);
        QFETCH(QString, spoken);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANGUAGE"), languages);
        environment.insert(QStringLiteral("LC_ALL"), locale);
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("probe")});
        QVERIFY(probe.waitForFinished());
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()), spoken);
    }
};

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "probe") == 0)
        return Probe(argc, argv);
    QCoreApplication application(argc, argv);
    TestLanguageFallback test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_language_fallback.moc"
