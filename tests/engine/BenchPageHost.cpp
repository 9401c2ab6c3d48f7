// Time to build and write a typical question page until the browser reports it loaded, against a
// bare setHtml of a page of the same size in a plain browser, measured in the same run.
// For scale it also times a page with an exhibit link (hooked in the host's script world) and a
// bare setHtml of the very document the host writes.
//
//   BenchPageHost [iterations]     (default 60; run offscreen like the tests)

#include "engine/PageHost.h"
#include "rules/QuestionPage.h"

#include "FakePlatform.h"
#include "Median.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace kerav;

namespace {

class Window : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void HTML_Click(const QString &) {}
};

// A single-answer question of ordinary length, as show_quest leaves the state before building.
void typical_question(State &s, int position, bool with_exhibit)
{
    s.app_dir = test::app_dir();
    s.media_folder = s.app_dir + "qv/";
    s.html_font_size = 12;
    s.html_font_name = "Times New Roman";
    s.show_answer_count = 1;
    s.quiz_position = static_cast<Integer>(position);
    question_record q;
    q.question_text = "An operator of the Vantor console finds that the nightly inventory collector has stopped "
                      "reporting for a group of branch-office agents. The agents still answer the heartbeat check, "
                      "and the collector log on the site server shows no errors for the last three runs. Which "
                      "setting should the operator check first?";
    q.answers[1] = "The collection schedule of the branch-office boundary group";
    q.answers[2] = "The inventory client setting that limits the size of the delta report";
    q.answers[3] = "The retry interval of the site server's incoming-file processor";
    q.answers[4] = "The agents' trust of the site signing certificate";
    q.correct[2] = 1;
    if (with_exhibit)
        q.exhibits[1] = "collector.txt";
    s.current_question = q;
    s.question_kind = "Radio_Button";
    s.answer_count = 4;
    s.correct_count = 1;
}

double bare_write(QWebEngineView &view, const QString &html, const QUrl &base)
{
    QElapsedTimer t;
    t.start();
    QEventLoop loop;
    QObject::connect(view.page(), &QWebEnginePage::loadFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    view.setHtml(html, base);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return t.nsecsElapsed() / 1e6;
}

double host_write(PageHost &host, State &s, int position, bool with_exhibit)
{
    QElapsedTimer t;
    t.start();
    typical_question(s, position, with_exhibit);
    host.write_page(compose_question_page(s));
    return t.nsecsElapsed() / 1e6;
}

// Lets the browsers finish what a page left to do after its load, so that it is not counted in
// the next measurement.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const int iterations = argc > 1 ? std::max(5, std::atoi(argv[1])) : 60;

    test::FakeProgram fp;
    State &s = fp.s();
    typical_question(s, 1, false);
    Window window;
    PageHost host(*fp, &window, "HTML_Click", PageHost::Sequence::Question);
    PageHost exhibit_host(*fp, &window, "HTML_Click", PageHost::Sequence::Question);
    QWebEngineView bare;
    QWebEngineView bare_same;
    const QUrl base = QUrl::fromLocalFile(s.media_folder + "blank.htm");

    // A plain page of the same size as the document the host writes.
    const qsizetype size = no_copy_script().size() + compose_question_page(s).size() + QStringLiteral("</body></html>").size();
    QString filler;
    while (filler.size() < size)
        filler += "<p>Plain text of a page of the same size as the question page, nothing else in it.</p>\r\n";
    filler.truncate(size - 7);
    const auto plain_page = [&](int position) { return filler + QString::number(position).rightJustified(3, '0') + "</p>"; };
    const auto same_document = [&](int position) {
        typical_question(s, position, false);
        return no_copy_script() + compose_question_page(s) + "</body></html>";
    };

    // Warm up: engine start, the first navigation, the first pages.
    for (int i = 1; i <= 3; ++i) {
        host_write(host, s, i, false);
        host_write(exhibit_host, s, i, true);
        bare_write(bare, plain_page(i), base);
        bare_write(bare_same, same_document(i), base);
    }

    QList<double> ours, ours_exhibit, plain, same;
    for (int i = 0; i < iterations; ++i) {
        const int position = i % 100 + 1;
        settle();
        ours << host_write(host, s, position, false);
        settle();
        plain << bare_write(bare, plain_page(position), base);
        settle();
        ours_exhibit << host_write(exhibit_host, s, position, true);
        settle();
        same << bare_write(bare_same, same_document(position), base);
    }
    const double a = test::median(ours);
    const double b = test::median(plain);
    std::printf("page size %lld characters, %d iterations\n", static_cast<long long>(size), iterations);
    std::printf("build + write typical question page: median %.2f ms\n", a);
    std::printf("bare setHtml, plain page, same size: median %.2f ms\n", b);
    std::printf("ratio %.2f (goal at most 1.30)\n", a / b);
    std::printf("same, page with an exhibit link:     median %.2f ms (ratio %.2f)\n", test::median(ours_exhibit), test::median(ours_exhibit) / b);
    std::printf("bare setHtml of the same document:   median %.2f ms\n", test::median(same));
    return 0;
}

#include "BenchPageHost.moc"
