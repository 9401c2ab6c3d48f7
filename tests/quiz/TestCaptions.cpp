#include "FakePlatform.h"
#include "QuizFixture.h"
#include "engine/Startup.h"
#include "engine/Welcome.h"
#include "engine/quest.h"
#include "quiz/finalscore.h"
#include "quiz/Security.h"
#include "quiz/pick_a_quiz.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QtTest>
#include <climits>

using namespace kerav;
using namespace kerav::test;

namespace {

// Captions that do not fit their designed box even in the design's own font, by window and
// control, with the reason. Nothing else may be cut.
struct Allowed {
    const char *window;
    const char *control;
    const char *reason;
};
const Allowed cut_on_purpose[] = {
    // "SCORE:" in Arial 8.25 pt bold is 42.7 px wide in Arial's own widths (Liberation Sans has the
    // same); the design gives it 615 twips (41 px) reaching to the panel's edge, so the last pixel
    // of the colon falls outside, on the original as here.
    {"quest", "Label2", "Arial 8.25 pt bold is wider than its designed box by part of the colon"},
};

bool allowed(const QString &window, const QString &control)
{
    for (const Allowed &a : cut_on_purpose)
        if (window == QLatin1String(a.window) && control == QLatin1String(a.control))
            return true;
    return false;
}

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
// needed receives the ink's width.
bool line_fits(const QFont &font, const QString &text, Qt::Alignment align, int box_width, int &needed)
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
    return origin + ink_from >= -0.5 && origin + ink_to <= box_width + 0.5;
}

// One problem line per caption that does not fit its box; empty when all fit.
QStringList cut_captions(QWidget *window, const QString &window_name)
{
    QStringList problems;
    auto report = [&](const QWidget *w, const QString &caption, QSize needed, QSize box) {
        if (!allowed(window_name, name_of(w)))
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
                !g->contentsRect().contains(l->geometry()) && !allowed(window_name, name_of(l)))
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
            const int height = QFontMetrics(l->font()).height();
            if (!line_fits(l->font(), text, l->alignment(), box.width(), needed) || height > box.height())
                report(l, l->text(), QSize(needed, height), box.size());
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

} // namespace

// Every label, frame caption and button caption of every window, on all tabs, fits its box at the
// design font and size, with the real bank of each test; no bordered box crosses its frame's line.
class TestCaptions : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(dir_.path())); }

    void captions_fit_data()
    {
        QTest::addColumn<QString>("test_id");
        QTest::newRow("41392") << QStringLiteral("41392");
        QTest::newRow("41507") << QStringLiteral("41507");
        QTest::newRow("43749") << QStringLiteral("43749");
    }

    void captions_fit()
    {
        QFETCH(QString, test_id);
        FakeProgram p(test_id);
        // Enough finished tests that the start screen shows its feedback link too.
        p.settings->save(QStringLiteral("kerav"), test_id, QStringLiteral("num_times"), QStringLiteral("5"));
        Main(*p);
        FormRegistry &forms = p->forms();
        QStringList problems;
        auto walk = [&](const QString &name) {
            QWidget *w = forms.form(name)->widget();
            problems << cut_captions(w, name);
        };

        walk(Welcome::name);
        forms.load(QStringLiteral("loading"));
        walk(QStringLiteral("loading"));
        forms.unload(QStringLiteral("loading"));
        forms.show(QStringLiteral("About1"));
        walk(QStringLiteral("About1"));
        forms.unload(QStringLiteral("About1"));

        forms.get<Welcome>().start_quiz_click_sub();
        pick_a_quiz &options = forms.get<pick_a_quiz>();
        walk(pick_a_quiz::name);
        options.answer_when_wrong->set_value(0);
        options.answer_when_right->set_value(0);
        options.Command1->click();

        quest &q = forms.get<quest>();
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
};

QTEST_MAIN(TestCaptions)
#include "TestCaptions.moc"
