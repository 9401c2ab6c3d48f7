// The files of the quiz end: the results file and the history page, saved in a temporary folder,
// for history pages of several sizes (a student's first quizzes, years of them, and a page far
// larger than any student makes).
//
// Run:  build/tests/BenchHistoryPage [runs]
#include "quiz/ResultsFile.h"
#include "rules/HistoryPage.h"
#include "rules/State.h"
#include "FinishedQuiz.h"
#include "Median.h"
#include "TempFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

using namespace kerav;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    test::TempCurrentFolder cwd;
    const auto s = test::finished_quiz(17);
    for (int i = 1; i <= 1000; ++i)
        s->missed_flags[i] = i % 3 ? QStringLiteral("0") : QStringLiteral("1");
    const CategoryLines categories{{" 50% (2/4)", " 75% (3/4)", "100% (4/4)", " 25% (1/4)", " 60% (3/5)"},
                                   {"WorldView", "Node Manager", "Event Console", "Reports", "Agents"}};
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QDateTime when(QDate(2026, 12, 14), QTime(9, 30, 15));
    const QByteArray entry = history_entry(*s, categories, when, us).toLocal8Bit() + "\r\n";

    QList<double> results;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        save_results_file(*s);
        results << t.nsecsElapsed() / 1e6;
    }
    std::printf("results file: %.2f ms (median of %d)\n", test::median(results), runs);

    // A hundred quizzes, two thousand, and a page of 16 MB (as large as a page could be before).
    const qint64 header = (history_header(*s) + QStringLiteral("\r\n")).toLocal8Bit().size();
    for (const int entries : {100, 2000, int((16 * 1024 * 1024 - header) / entry.size()) - runs}) {
        const QString page = QStringLiteral("history.41392.TESTER.htm");
        if (test::put_history_page(page, *s, entry, header + entries * qint64(entry.size())) != entries) {
            std::printf("the page of %d entries could not be written\n", entries);
            return 1;
        }
        const double mb = QFileInfo(page).size() / 1e6;
        QList<double> times;
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer t;
            t.start();
            const files::Written w = save_history(*s, categories, when, us);
            times << t.nsecsElapsed() / 1e6;
            if (!w.ok())
                std::printf("the save failed: %s\n", qPrintable(w.reason));
        }
        std::printf("history page of %d entries (%.1f MB): %.2f ms (median of %d)\n", entries, mb, test::median(times), runs);
    }
    return 0;
}
