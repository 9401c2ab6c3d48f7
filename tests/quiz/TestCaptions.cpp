#include "FakePlatform.h"
#include "ProgramTexts.h"
#include "platform/MessageBox.h"
#include "QuizFixture.h"
#include "engine/Startup.h"
#include "engine/Welcome.h"
#include "engine/quest.h"
#include "quiz/finalscore.h"
#include "quiz/Security.h"
#include "quiz/pick_a_quiz.h"
#include "rules/StudySaver.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QtTest>
#include <climits>
#include <tuple>

using namespace kerav;
using namespace kerav::test;

namespace {

// Where a control sits, for the failure message: its object name, or its class and caption.
QString name_of(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The room a text needs when it wraps within width.
QSize wrapped_size(const QFont &font, const QString &text, int flags, int width)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, INT_MAX / 4), flags | Qt::TextWordWrap, text).size();
}

// The text as drawn: "&x" shows x (underlined), "&&" shows one "&".
QString shown_text(const QString &caption)
{
    QString shown;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

// Whether one line of text, drawn with the given horizontal alignment in a box of the given
// width, keeps its ink inside the box. A glyph's side bearing may stand outside: only ink counts.
// needed receives the ink's width; ink, when given, where the ink lies in the box.
bool line_fits(const QFont &font, const QString &text, Qt::Alignment align, int box_width, int &needed,
               std::pair<qreal, qreal> *ink = nullptr)
{
    const QFontMetricsF fm(font);
    const qreal advance = fm.horizontalAdvance(text);
    const qreal ink_from = fm.leftBearing(text.front());
    const qreal ink_to = advance - fm.rightBearing(text.back());
    qreal origin = 0;
    if (align & Qt::AlignRight)
        origin = box_width - advance;
    else if (align & Qt::AlignHCenter)
        origin = (box_width - advance) / 2;
    needed = qCeil(ink_to - ink_from);
    if (ink)
        *ink = {origin + ink_from, origin + ink_to};
    return origin + ink_from >= -0.5 && origin + ink_to <= box_width + 0.5;
}

// One problem line per caption that does not fit its box; empty when all fit.
QStringList cut_captions(QWidget *window, const QString &window_name)
{
    QStringList problems;
    auto report = [&](const QWidget *w, const QString &caption, QSize needed, QSize box) {
        problems << QStringLiteral("%1/%2 \"%3\" (%4 %5pt%6): needs %7 x %8 px, has %9 x %10")
                            .arg(window_name, name_of(w), caption, QFontInfo(w->font()).family())
                            .arg(w->font().pointSizeF())
                            .arg(w->font().bold() ? QStringLiteral(" bold") : QString())
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(box.width())
                            .arg(box.height());
    };
    QList<QWidget *> all = window->findChildren<QWidget *>();
    all.prepend(window);
    for (QWidget *w : all) {
        w->ensurePolished();
        if (auto *l = qobject_cast<QLabel *>(w)) {
            // A bordered box inside a captioned frame keeps its border off the frame's own line:
            // drawn across it, the box looks cut.
            auto *g = qobject_cast<QGroupBox *>(l->parentWidget());
            if (l->frameShape() != QFrame::NoFrame && g && !g->title().isEmpty() && l->isVisibleTo(window) &&
                !g->contentsRect().contains(l->geometry()))
                problems << QStringLiteral("%1/%2 \"%3\": its border at %4,%5 (%6 x %7 px) crosses the edge of frame %8 (inside %9,%10 to %11,%12)")
                                .arg(window_name, name_of(l), l->text())
                                .arg(l->x()).arg(l->y()).arg(l->width()).arg(l->height())
                                .arg(name_of(g))
                                .arg(g->contentsRect().left()).arg(g->contentsRect().top())
                                .arg(g->contentsRect().right()).arg(g->contentsRect().bottom());
            if (l->text().isEmpty() || !l->pixmap().isNull())
                continue;
            const QRect box = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
                // A rich caption (a button's wrapped caption) is measured as the label lays it out.
                const QSize needed(l->minimumSizeHint().width() - (l->width() - box.width()), l->heightForWidth(l->width()) - (l->height() - box.height()));
                if (needed.width() > box.width() || needed.height() > box.height())
                    report(l, l->text(), needed, box.size());
                continue;
            }
            const int mnemonic = l->buddy() ? Qt::TextShowMnemonic : 0;
            if (l->wordWrap()) {
                const QSize needed = wrapped_size(l->font(), l->text(), mnemonic, box.width());
                if (needed.width() > box.width() || needed.height() > box.height())
                    report(l, l->text(), needed, box.size());
                continue;
            }
            const QString text = l->buddy() ? shown_text(l->text()) : l->text();
            int needed = 0;
            std::pair<qreal, qreal> ink;
            const int height = QFontMetrics(l->font()).height();
            if (!line_fits(l->font(), text, l->alignment(), box.width(), needed, &ink) || height > box.height()) {
                report(l, l->text(), QSize(needed, height), box.size());
            } else if (QWidget *panel = l->parentWidget()) {
                // A box reaching past its panel's edge is cut there, however wide it is itself.
                const qreal left = l->x() + box.left() + ink.first, right = l->x() + box.left() + ink.second;
                if (left < -0.5 || right > panel->width() + 0.5)
                    problems << QStringLiteral("%1/%2 \"%3\": its ink from %4 to %5 px leaves %6, 0 to %7 px")
                                    .arg(window_name, name_of(l), l->text())
                                    .arg(left, 0, 'f', 1)
                                    .arg(right, 0, 'f', 1)
                                    .arg(name_of(panel))
                                    .arg(panel->width());
            }
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            if (g->title().isEmpty())
                continue;
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = g->title();
            opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            opt.textAlignment = g->alignment();
            const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            int needed = 0;
            if (label.left() < 0 || !line_fits(g->font(), shown_text(g->title()), Qt::AlignLeft, g->width() - label.left(), needed))
                report(g, g->title(), QSize(label.left() + needed, label.height()), g->size());
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            // Picture buttons and buttons whose caption a label draws show no text of their own.
            if (b->text().isEmpty() || b->property("wrapped_caption").toBool() || qobject_cast<PictureButton *>(b))
                continue;
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            QRect room;
            if (qobject_cast<QPushButton *>(b))
                room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
            else if (qobject_cast<QCheckBox *>(b))
                room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
            else if (qobject_cast<QRadioButton *>(b))
                room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
            else
                continue;
            if (b->property("word_wrap").toBool()) {
                // A check box that wraps its caption beside the indicator.
                const QRect indicator = b->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, b);
                const int gap = b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, b);
                room = b->rect().adjusted(indicator.right() + 1 + gap, 0, 0, 0);
                const QSize needed = wrapped_size(b->font(), b->text(), Qt::TextShowMnemonic, room.width());
                if (needed.width() > room.width() || needed.height() > room.height())
                    report(b, b->text(), needed, room.size());
                continue;
            }
            // Push buttons centre their caption; check boxes and option buttons put it beside the mark.
            const Qt::Alignment align = qobject_cast<QPushButton *>(b) ? Qt::AlignHCenter : Qt::AlignLeft;
            int needed = 0;
            if (!line_fits(b->font(), shown_text(b->text()), align, room.width(), needed))
                report(b, b->text(), QSize(needed, room.height()), room.size());
        }
    }
    return problems;
}

// The program started with a test id, its start screen up; num_times makes the start screen show
// its feedback link too.
std::unique_ptr<FakeProgram> started(const QString &command_line)
{
    auto p = std::make_unique<FakeProgram>(command_line);
    const QString test_id = QString(command_line).remove(QLatin1Char('a'));
    p->settings->save(QStringLiteral("kerav"), test_id, QStringLiteral("num_times"), QStringLiteral("5"));
    Main(**p);
    return p;
}

// From the start screen into a quiz of the options window's choice.
quest &start_quiz(FakeProgram &p)
{
    FormRegistry &forms = p->forms();
    forms.get<Welcome>().start_quiz_click_sub();
    pick_a_quiz &options = forms.get<pick_a_quiz>();
    options.answer_when_wrong->set_value(0);
    options.answer_when_right->set_value(0);
    options.Command1->click();
    return forms.get<quest>();
}

QStringList problems_of(Program &p, const QString &name) { return cut_captions(p.forms().form(name)->widget(), name); }

// Whether the picture shows nothing of its own within the rectangle: one colour, give or take a
// shade.
bool plain_within(const QImage &picture, const QRect &r)
{
    const QColor first = picture.pixelColor(r.topLeft());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (std::abs(c.red() - first.red()) + std::abs(c.green() - first.green()) + std::abs(c.blue() - first.blue()) > 24)
                return false;
        }
    return true;
}

void add_test_rows()
{
    QTest::addColumn<QString>("test_id");
    for (const char *id : {"41392", "41507", "43749", "43852", "43857"})
        QTest::newRow(id) << QString::fromLatin1(id);
}

} // namespace

// Every label, frame caption and button caption of every window, on all tabs, fits its box at the
// design font and size, with the real bank of each test, and stays inside the panel it sits on; no
// bordered box crosses its frame's line. Message boxes leave a window manager room for their title.
class TestCaptions : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(dir_.path())); }

    void captions_fit_data() { add_test_rows(); }
    void captions_fit()
    {
        QFETCH(QString, test_id);
        const auto program = started(test_id);
        FakeProgram &p = *program;
        FormRegistry &forms = p->forms();
        QStringList problems;
        auto walk = [&](const QString &name) { problems << problems_of(*p, name); };

        walk(Welcome::name);
        forms.load(QStringLiteral("loading"));
        walk(QStringLiteral("loading"));
        forms.unload(QStringLiteral("loading"));
        forms.show(QStringLiteral("About1"));
        walk(QStringLiteral("About1"));
        forms.unload(QStringLiteral("About1"));

        forms.get<Welcome>().start_quiz_click_sub();
        walk(pick_a_quiz::name);
        forms.unload(pick_a_quiz::name);
        forms.show(Welcome::name);
        quest &q = start_quiz(p);
        QVERIFY(forms.is_loaded(quest::name));
        walk(quest::name);
        // The exercise and viewer buttons show only for some questions: they count all the same.
        for (const QString &name : {QStringLiteral("theanswer"), QStringLiteral("Diagram"), QStringLiteral("Exhibit")}) {
            forms.load(name);
            walk(name);
            forms.unload(name);
        }

        q.menu_quittest_Click();
        QVERIFY(forms.is_loaded(QString::fromLatin1(finalscore::name)));
        walk(QString::fromLatin1(finalscore::name));
        // The flash-card window, as the Flash Cards button opens it.
        forms.load(Security::name);
        walk(Security::name);
        forms.unload(Security::name);

        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("\n") + problems.join(QLatin1Char('\n'))));
    }

    // The test window's score panel with the widest figures a quiz gives it: the last question of a
    // quiz of the whole bank, every question but one answered right.
    void score_panel_at_its_widest_data() { add_test_rows(); }
    void score_panel_at_its_widest()
    {
        QFETCH(QString, test_id);
        const auto program = started(test_id);
        FakeProgram &p = *program;
        quest &q = start_quiz(p);
        State &s = p.s();
        s.quiz_type = 5;
        s.quiz_stride = 1;
        s.quiz_offset = 1;
        s.questions_to_ask = s.bank_question_count;
        for (int i = 1; i <= s.questions_to_ask; ++i) {
            s.quiz_order[i] = static_cast<Integer>(i);
            s.question_table[i].result = i == 1 ? 2 : 1;
        }
        s.quiz_position = static_cast<Integer>(s.questions_to_ask - 1);
        q.show_quest();
        q.calculate_score();
        QCOMPARE(q.question_number->text(), vb::str(s.questions_to_ask));
        QCOMPARE(q.score->text(), vb::str(s.questions_to_ask - 1) + QLatin1Char('/') + vb::str(s.questions_to_ask));
        const QStringList problems = problems_of(*p, quest::name);
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("\n") + problems.join(QLatin1Char('\n'))));
    }

    // The study-saver tab's two delay boxes with the widest number their spinners reach (by the
    // design font's metrics), put there by a press of the spinner. Each box ends before its
    // caption begins, so the number never runs under the caption's first word.
    void saver_delays_at_their_widest()
    {
        const auto program = started(QStringLiteral("41392"));
        FakeProgram &p = *program;
        p->forms().get<Welcome>().start_quiz_click_sub();
        pick_a_quiz &options = p->forms().get<pick_a_quiz>();
        const std::tuple<QScrollBar *, QLabel *, QLabel *> spinners[] = {
            {options.VScroll4, options.lbldisplayans, options.lbl1},
            {options.VScroll3, options.lbldisplaycorr, options.Label13}};
        for (const auto &[bar, box, caption] : spinners) {
            QCOMPARE(box->parentWidget(), caption->parentWidget());
            QVERIFY2(box->geometry().right() < caption->geometry().left(),
                     qPrintable(QStringLiteral("the box ends at %1, its caption \"%2\" begins at %3")
                                    .arg(box->geometry().right())
                                    .arg(caption->text())
                                    .arg(caption->geometry().left())));
            const QFontMetricsF fm(box->font());
            int widest = study_saver::min_delay;
            qreal widest_advance = 0;
            for (int n = study_saver::min_delay; n <= study_saver::max_delay; ++n) {
                if (const qreal advance = fm.horizontalAdvance(vb::cstr(n)); advance > widest_advance) {
                    widest = n;
                    widest_advance = advance;
                }
            }
            box->setText(vb::cstr(widest - 1));
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            QCOMPARE(box->text(), vb::cstr(widest));
        }
        const QStringList problems = problems_of(*p, pick_a_quiz::name);
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("\n") + problems.join(QLatin1Char('\n'))));
    }

    // A title bar shows a message box's title whole: the box is as wide as the title needs in the
    // title bars of the common window managers (bold, up to 12 points, beside an icon and three
    // buttons). Every message box the windows show on the way through a test is measured.
    void message_box_titles_fit()
    {
        const auto program = started(QStringLiteral("41392"));
        FakeProgram &p = *program;
        FormRegistry &forms = p->forms();
        forms.get<Welcome>().start_quiz_click_sub();
        pick_a_quiz &options = forms.get<pick_a_quiz>();
        options.restore_defaults->click();
        options.Command2->click();
        p.dialogs->answers = {mb::No};
        options.menu_exit->trigger();
        options.cmd_remove_all_cat->click();
        options.cmd_start_cat_quiz->click();
        open_flash_cards(*p);
        forms.get<Security>().end_of_deck();
        forms.get<pick_a_quiz>().Command1->click();
        forms.get<quest>().menu_quittest_Click();
        forms.get<finalscore>().review_selected_question();
        QStringList titles;
        for (const MessageCall &m : p.dialogs->messages)
            titles << m.title;
        for (const QString &title : {says::settings_title, says::exit_title, says::flash_cards_title, says::flash_cards_done_title})
            QVERIFY2(titles.contains(title), qPrintable(title));

        QStringList problems;
        for (const MessageCall &m : p.dialogs->messages) {
            const std::unique_ptr<QMessageBox> box = make_message_box(nullptr, m.text, m.style, m.title);
            box->show();
            QFont title_font = QApplication::font();
            title_font.setBold(true);
            title_font.setPointSizeF(12);
            const int needed = QFontMetrics(title_font).horizontalAdvance(box->windowTitle()) + 3 * 24 + 24 + 16;
            if (box->width() < needed)
                problems << QStringLiteral("\"%1\" over \"%2\": %3 px wide, its title needs %4")
                                .arg(box->windowTitle(), m.text.left(40))
                                .arg(box->width())
                                .arg(needed);
            box->hide();
        }
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("\n") + problems.join(QLatin1Char('\n'))));
    }

    // The study saver of each test: its captions, and the logo box whose picture leaves the place
    // of "Showing Questions From:" and of the test's title free of its own drawing.
    void saver_captions_fit_data() { add_test_rows(); }
    void saver_captions_fit()
    {
        QFETCH(QString, test_id);
        const auto program = started(QStringLiteral("aaaa") + test_id);
        FakeProgram &p = *program;
        Security &saver = p->forms().get<Security>();
        p->forms().activate(Security::name);
        QCOMPARE(saver.lblTestinfo->text(), p.s().test_title);
        QStringList problems = problems_of(*p, Security::name);
        const QImage logo = saver.Picture1->grab().toImage();
        for (QLabel *label : {saver.Label1, saver.lblTestinfo}) {
            // The picture as it stands behind the label: the label hidden for a moment.
            label->hide();
            const QImage behind = saver.Picture1->grab().toImage();
            label->show();
            if (!plain_within(behind, label->geometry()))
                problems << QStringLiteral("Security/%1 \"%2\" is printed over the logo's own drawing").arg(name_of(label), label->text());
        }
        QVERIFY(!logo.isNull());
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("\n") + problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestCaptions)
#include "TestCaptions.moc"
