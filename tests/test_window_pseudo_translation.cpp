// The window under a pseudo-translation, every text of the program's in
// brackets (tests/pseudo_translation.sh), driven through its states: what
// it shows, says and describes is bracketed, but for the numbers and units
// of the values and results, and the texts that the window at rest shows
// stay as they are. A text that skips the translation shows bare here.
#include "window_fixture.h"

#include "main_window/mirvane.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

namespace {

// What of TEXT lies outside the brackets, less the figures and units that
// values and results are written in.
QString Bare(QString text)
{
    // Matches a pair that holds no bracket itself, so of nested pairs the inner one goes first.
    static const QRegularExpression innermost(QStringLiteral("\u27e6[^\u27e6\u27e7]*\u27e7"));
    // Each pass blanks the innermost pairs and so makes the pair around them innermost for the
    // next, until a pass changes nothing. "⟦Copied ⟦x⟧ 159.15 KHz⟧" loses ⟦x⟧ first and the whole
    // on the second pass. A bracket without its partner is never matched and stays in the text as
    // bare.
    for (QString before; before != text;) {
        before = text;
        text.replace(innermost, QStringLiteral(" "));
    }
    // A unit goes only where it stands as a word of its own: the s of "8 s" is removed, the s of
    // "is" is not. Without the checks on both sides, untranslated words would lose letters.
    static const QRegularExpression figures(QStringLiteral(
        "\\d[\\d.,]*|(?<!\\w)(?:[pnuµmkKMG]?(?:H|F|Hz|\u03A9|s|m|rad/s)|E\\d+)(?!\\w)"));
    text.remove(figures);
    // Spaces and punctuation go last, because the pattern for the figures needs them to tell where
    // a word ends. They go between words too, which is why " or not" comes out as "ornot".
    static const QRegularExpression marks(QStringLiteral("[\\s.,:;()%\u00B1/+-]"));
    text.remove(marks);
    return text;
}

} // namespace

// The states are walked in one long slot, since later steps use the values and the result that
// earlier ones left. Reordering them changes what is heard.
class TestWindowPseudoTranslation : public WindowFixture
{
    Q_OBJECT

    QStringList heard;

    // A failed check returns from here alone: the calling test goes on to its next step, with the
    // failure recorded. The text joins heard only when both checks pass.
    void hear(const QString &what, const QString &text)
    {
        // An empty text has nothing bare in it and would pass the next check, so silence is
        // refused first.
        QVERIFY2(!text.isEmpty(), qPrintable(what + ": nothing"));
        QVERIFY2(Bare(text).isEmpty(), qPrintable(what + ": " + text));
        heard << text;
    }

    void hearNews(const QString &what) { hear(what, news()); }

    void key(QWidget *to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(to, Qt::Key(key), modifiers);
    }

private slots:
    void initTestCase()
    {
        // Static, because installTranslator takes no ownership and a QTranslator withdraws itself
        // when destroyed; a local one would be gone before the first test.
        static QTranslator pseudo;
        // When this load fails, Qt Test skips the test functions, so none of them runs without the
        // pseudo-translation.
        QVERIFY(pseudo.load(qEnvironmentVariable("MIRVANE_PSEUDO_QM")));
        QCoreApplication::installTranslator(&pseudo);
    }

    // Tries Bare on its own, both ways: a Bare that removed too much would let the whole walk
    // below pass.
    void a_bare_text_is_found()
    {
        QCOMPARE(Bare(QStringLiteral("\u27e6Copied \u27e6x\u27e7 159.15 KHz\u27e7")), QString());
        QCOMPARE(Bare(QStringLiteral("8.2 nF, 1.104 Mrad/s, 10.00 \u03A9")), QString());
        QCOMPARE(Bare(QStringLiteral("\u27e6In use: %1\u27e7 or not")), QStringLiteral("ornot"));
    }

    void every_text_but_those_at_rest_is_translated()
    {
        for (const char *control : {"LT", "CT", "FL", "OT", "Close", "Compute"}) {
            QAccessibleInterface *accessible = accessibleOf(control);
            hear(QStringLiteral("name of ") + control, accessible->text(QAccessible::Name));
        }
        for (const char *control : {"LT", "CT", "FL", "OT", "Close", "Compute"})
            hear(QStringLiteral("description of ") + control,
                 accessibleOf(control)->text(QAccessible::Description));
        // The next three steps must come before the solve further down, as they want the news
        // given while there is no result.
        key(LT, Qt::Key_I, Qt::ControlModifier);
        hearNews("Ctrl+I before a result");
        typeInto(LT, "100");
        key(LT, Qt::Key_Return);
        hearNews("Return without a unit letter");
        key(LT, Qt::Key_F1);
        hearNews("F1");

        typeInto(LT, "100u");
        hearNews("a unit taken");
        hear("L's tooltip", toolTipOf(LT));
        typeInto(CT, "10n");
        key(CT, Qt::Key_Return);
        hearNews("the result");
        hear("the result's tooltip", toolTipOf(FL));
        key(CT, Qt::Key_I, Qt::ControlModifier);
        hearNews("Ctrl+I");
        key(CT, Qt::Key_C, Qt::ControlModifier);
        hearNews("Ctrl+C");
        key(CT, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
        hearNews("Ctrl+Shift+H");
        key(CT, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        hearNews("Ctrl+Shift+D");
        key(CT, Qt::Key_T, Qt::ControlModifier);
        hearNews("Ctrl+T");
        key(CT, Qt::Key_Down);
        hearNews("a step");

        for (QAction *entry : resultMenuEntries()) {
            // A separator has no text, which hear would count as a failure.
            if (!entry->isSeparator())
                hear("the result's menu", entry->text());
        }
        // The result's menu is still open here and has to close before the field's menu is asked
        // for.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QMenu *menu = fieldMenu(CT);
        QVERIFY(menu);
        hear("the field's menu", menu->actions().at(0)->text());
        hear("the field's menu", menu->actions().at(1)->text());
        menu->close();
        chooseSeries(QStringLiteral("E24"));
        hearNews("a series chosen");

        // Both entries go the same round: begun on an emptied field, refused for "abc", then ended
        // with Escape. The refusal leaves the entry open, so Escape still has something to give
        // back.
        for (int entry : {Qt::Key_F, Qt::Key_R}) {
            typeInto(CT, QString());
            key(CT, entry, Qt::ControlModifier);
            hearNews("an entry begun");
            hear("its hint", CT->placeholderText());
            hear("its tooltip", CT->toolTip());
            hear("its description", CT->accessibleDescription());
            QTest::keyClicks(CT, "abc");
            key(CT, Qt::Key_Return);
            hearNews("a refusal");
            key(CT, Qt::Key_Escape);
            hearNews("an entry given back");
        }
        typeInto(CT, QString());
        key(CT, Qt::Key_R, Qt::ControlModifier);
        QTest::keyClicks(CT, "10");
        key(CT, Qt::Key_Return);
        hearNews("a resistance taken");
        key(CT, Qt::Key_I, Qt::ControlModifier);
        hearNews("Ctrl+I with a resistance");

        // The window at rest and the values' own texts, as the seed has them.
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        key(CT, Qt::Key_Return);
        // The second Ctrl+T of this slot; OT has to read Top after the pair.
        key(CT, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(LT->text(), QStringLiteral("100 uH"));
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
        QCOMPARE(OT->text(), QStringLiteral("Top"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Mirvane"));
        // Guards against a walk that heard too little. The calls above come to 42 texts besides
        // the entries of the result's menu, so the bound leaves room for steps to be dropped.
        QVERIFY(heard.size() > 30);
    }
};

QTEST_MAIN(TestWindowPseudoTranslation)
#include "test_window_pseudo_translation.moc"
