#include "FakePlatform.h"
#include "FixtureBanks.h"
#include "Median.h"
#include "QuizFixture.h"
#include "engine/PageHost.h"
#include "rules/QuestionPage.h"
#include "engine/quest.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>
#include <algorithm>

using namespace kerav;
using namespace kerav::test;

namespace {

double mean(const QList<double> &v)
{
    double sum = 0;
    for (double x : v)
        sum += x;
    return v.isEmpty() ? 0 : sum / v.size();
}

// A bare browser: setHtml and wait until the page says it has loaded.
double bare_set_html(QWebEngineView &view, const QString &document, const QUrl &base)
{
    QEventLoop loop;
    auto c = QObject::connect(view.page(), &QWebEnginePage::loadFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    view.page()->setHtml(document, base);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    const double ms = t.nsecsElapsed() / 1e6;
    QObject::disconnect(c);
    return ms;
}

} // namespace

// Next on a graded question, from the click until the next question's page has loaded (read-back,
// grading, score, the next page built and written), against a bare setHtml of a page of the same
// size in the same run. Rounds alternate between the two so both see the same machine load.
class BenchQuestNext : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;

private slots:
    void next_against_bare_set_html()
    {
        QVERIFY(QDir::setCurrent(folder_.path()));
        const int rounds = qEnvironmentVariableIntValue("BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 60;
        const int warmup = 5;
        FakeProgram p;
        keep_program_alive(*p);
        load_fixture_bank(*p, fixture_bank(QStringLiteral("private1"), BankData::Reset::A, rounds + warmup + 2, 4));
        QuizLayout l;
        l.questions_to_ask = static_cast<Integer>(rounds + warmup + 1);
        quest &w = start_quiz(*p, l);
        State &s = p.s();

        QWebEngineView bare;
        bare.resize(w.WebBrowser1->widget()->size());
        bare.show();
        const QUrl base = QUrl::fromLocalFile(s.media_folder + QStringLiteral("blank.htm"));

        QList<double> next_ms, bare_ms;
        qint64 page_chars = 0;
        for (int i = 0; i < rounds + warmup; ++i) {
            mark_answer(w, 1);
            // The page the next question gets, for the bare browser: same text, same size.
            State copy = s;
            ++copy.quiz_position;
            copy.current_question = copy.question_table[copy.current_index + 1];
            copy.question_kind = QStringLiteral("Radio_Button");
            const QString document = s.html_guard_script + compose_question_page(copy) + QStringLiteral("</body></html>");
            page_chars = document.size();

            QElapsedTimer t;
            t.start();
            press_next(w);
            const double next = t.nsecsElapsed() / 1e6;
            const double plain = bare_set_html(bare, document, base);
            QCOMPARE(s.question_table[s.current_index - 1].result, Integer(1));
            if (i >= warmup) {
                next_ms << next;
                bare_ms << plain;
            }
        }
        const double ratio = median(next_ms) / median(bare_ms);
        qInfo("page size: %lld characters, rounds: %d", page_chars, rounds);
        qInfo("Next (read-back, grading, next page loaded): median %.2f ms, mean %.2f ms", median(next_ms), mean(next_ms));
        qInfo("bare setHtml of the same page:             median %.2f ms, mean %.2f ms", median(bare_ms), mean(bare_ms));
        qInfo("ratio of medians: %.2f (goal: at most 1.5)", ratio);
    }
};

QTEST_MAIN(BenchQuestNext)
#include "BenchQuestNext.moc"
