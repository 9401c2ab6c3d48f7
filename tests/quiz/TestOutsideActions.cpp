// Outside actions never fail silently: when the desktop cannot open the help, a history page, a
// mail link or a web link, the student is told and sees the address; the history button without a
// history page says so.
#include "FileContents.h"
#include "PickAQuizFixture.h"
#include "QuizFixture.h"
#include "TempFolder.h"
#include "engine/About1.h"
#include "rules/AnswerBody.h"
#include "engine/Maker.h"
#include "engine/quest.h"
#include "quiz/finalscore.h"
#include "quiz/theanswer.h"

#include <QFileInfo>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <map>

using namespace kerav;
using namespace kerav::test;

namespace {

// Pairs an action run against a fake program with the fragment that the one message shown must
// contain.
struct Case {
    std::function<void(FakeProgram &)> act;
    QString told; // a fragment of the message, empty when none is expected
};

// Built at each call: the expected texts name files of the current folder.
std::map<QString, Case> cases()
{
    // Keyed by row name, so the data function below makes its rows in the map's sorted key order,
    // not in the order written here.
    return {
        {"help from the test window",
         {[](FakeProgram &p) {
              keep_program_alive(*p);
              p->forms().load(quest::name);
              p->forms().get<quest>().menu_contents_Click();
          },
          QStringLiteral("The file could not be opened. It is here:\n\n") + app_dir() + QStringLiteral("help/kerav.html")}},
        {"history button without a history page",
         {[](FakeProgram &p) {
              keep_program_alive(*p);
              p.s().student_name = QStringLiteral("TESTER");
              p->forms().show(QStringLiteral("finalscore"));
              p->forms().get<finalscore>().Command2->click();
              // No open is attempted here even when the desktop would succeed, so the message is
              // the only outcome of this press.
              QVERIFY(p.shell->opened.isEmpty());
          },
          QStringLiteral("No history found for user TESTER.  Please take a quiz first and try again.")}},
        {"history page the desktop cannot open",
         {[](FakeProgram &p) {
              keep_program_alive(*p);
              p.s().test_id = QStringLiteral("41392");
              p.s().student_name = QStringLiteral("TESTER");
              // An empty history page is enough for the button to find it and hand it to the
              // desktop; the expected text names its absolute path in the current folder.
              put(QStringLiteral("history.41392.TESTER.htm"), QByteArray());
              p->forms().show(QStringLiteral("finalscore"));
              p->forms().get<finalscore>().Command2->click();
          },
          QStringLiteral("It is here:\n\n") + QFileInfo(QStringLiteral("history.41392.TESTER.htm")).absoluteFilePath()}},
        {"support mail from the About box",
         {[](FakeProgram &p) {
              keep_program_alive(*p);
              p->forms().show(About1::name);
              p->forms().get<About1>().Command3->click();
          },
          QStringLiteral("No mail program could be started for this message. You can write to this address yourself:\n\n") +
              maker::default_support_mailbox + QStringLiteral("\n\nSubject: Assistance Requested")}},
        {"web link of the answer window",
         {[](FakeProgram &p) {
              keep_program_alive(*p);
              // The address carries a query string, and the expected message shows it unchanged.
              p.s().web_link = QStringLiteral("http://www.example.com/notes?id=5");
              p->forms().load(theanswer::name);
              theanswer &w = p->forms().get<theanswer>();
              w.show_web_link_button(true);
              w.webcmd->click();
          },
          QStringLiteral("You can copy its address into a web browser:\n\nhttp://www.example.com/notes?id=5")}},
    };
}

} // namespace

class TestOutsideActions : public QObject {
    Q_OBJECT
    std::unique_ptr<TempCurrentFolder> folder_;
private slots:
    // Each row gets a fresh temporary current folder, so a history page written by one row is
    // never found by the next.
    void init() { folder_ = std::make_unique<TempCurrentFolder>(); }
    void cleanup() { folder_.reset(); }

    void the_student_is_told_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("desktop_opens");
        // Two rows per case, one where the desktop fails to open and one where it opens; five
        // cases give ten rows.
        for (const auto &[name, c] : cases()) {
            QTest::newRow(qPrintable(name + QStringLiteral(", desktop fails"))) << name << false;
            QTest::newRow(qPrintable(name + QStringLiteral(", desktop opens"))) << name << true;
        }
    }
    void the_student_is_told()
    {
        QFETCH(QString, action);
        QFETCH(bool, desktop_opens);
        // Built again here, after init made this row's folder current, so the absolute paths in
        // the expected texts match this row's files.
        const Case c = cases().at(action);
        FakeProgram p;
        p.shell->open_succeeds = desktop_opens;
        c.act(p);
        // A QVERIFY inside the action only returns from its lambda, so a failure there is caught
        // here before the checks below run on a half-done action.
        if (QTest::currentTestFailed())
            return;
        // Only the history button without a page contains "without"; it must tell the student even
        // when the desktop would open.
        const bool always_told = action.contains(QLatin1String("without"));
        // With a working desktop, success means exactly one thing opened and nothing said.
        if (desktop_opens && !always_told) {
            QCOMPARE(p.dialogs->messages.size(), 0);
            QCOMPARE(p.shell->opened.size(), 1);
            return;
        }
        // Otherwise exactly one message is expected, and on a mismatch its whole text is printed.
        QCOMPARE(p.dialogs->messages.size(), 1);
        QVERIFY2(p.dialogs->messages[0].text.contains(c.told), qPrintable(p.dialogs->messages[0].text));
    }
};

QTEST_MAIN(TestOutsideActions)
#include "TestOutsideActions.moc"
