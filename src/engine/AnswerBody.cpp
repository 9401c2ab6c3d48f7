/*
 * Builds the answer page from the shared state, finds a web address in it, checks media names,
 * opens exhibits and shows the answer window. build_answer_body copies the current record and
 * rewrites its image paths against the media folder. It then writes grade_result and web_link into
 * the state and places the result line above or below the page according to answer_position.
 * Single statements that throw VbError are skipped by skip_on_error, and show_answer's steps are
 * skipped by its trap.
 */
#include "AnswerBody.h"
#include "ErrorLog.h"
#include "Module1.h"
#include "Program.h"
#include "QuestionPage.h"
#include "State.h"
#include "VbText.h"
#include "quiz/theanswer.h"
#include "rules/ExerciseKinds.h"

namespace kerav {

namespace {

const QString br = QStringLiteral("<br>");

// Indexes start at 1: letter(1) is "A" and letter(6) is "F".
QString letter(int i) { return QString(QChar(u'A' + i - 1)); }

// Runs one statement of a procedure whose failing statements are skipped.
template <class F>
void skip_on_error(F &&f)
{
    // Only VbError is swallowed; any other exception still propagates to the caller.
    try {
        f();
    } catch (const VbError &) {
    }
}

} // namespace

std::optional<QString> find_web_link(const QString &body)
{
    const QString upper = vb::ucase(body);
    const QLatin1String http("HTTP://");
    qsizetype start = -1;
    for (qsizetype at = upper.indexOf(http); at >= 0; at = upper.indexOf(http, at + http.size()))
        start = at;
    if (start < 0)
        return std::nullopt;
    qsizetype end = start;
    while (end < body.size()) {
        const QChar c = body[end];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char(' ') || c == QLatin1Char('<'))
            break;
        ++end;
    }
    // The address is cut from the original body, so its case is kept, and surrounding blanks are
    // trimmed.
    return vb::trim(body.mid(start, end - start));
}

QString build_answer_body(State &s)
{
    // When the lookup throws a VbError, current_question keeps the record it held before.
    skip_on_error([&] { s.current_question = s.question_table[s.current_index]; });
    const question_record &q = s.current_question;

    const QString question = rewrite_image_path(q.question_text, s.media_folder);
    // Seven slots let answers 1 to 6 be indexed directly; slot 0 is never used.
    QString answers[7];
    for (int i = 1; i <= 6; ++i)
        answers[i] = rewrite_image_path(q.answers[i], s.media_folder);
    const QString explanation = rewrite_image_path(q.explanation, s.media_folder);

    if (q.result == 1)
        s.grade_result = 1;
    else if (q.result == 2)
        s.grade_result = 99;

    QString result_line;
    if (q.result == 1) {
        result_line = QStringLiteral("Correct.") + br + QStringLiteral("The answer(s): ");
    } else if (q.result == 2) {
        QString given;
        skip_on_error([&] { given = s.given_answers[s.current_index]; });
        result_line = QStringLiteral("Incorrect.  Your answer was: ") + given + br + QStringLiteral("The correct answer(s): ");
    } else {
        // Never graded: say so rather than repeat the verdict of the question graded last.
        result_line = QStringLiteral("Not answered.") + br + QStringLiteral("The correct answer(s): ");
    }

    QString body;
    // Only the first four letters are compared after upper-casing, so "Fill-in" and "FILLIN" both
    // count as fill-in questions. Their correct text is answers[1], and no lettered list is added.
    if (vb::ucase(q.question_type).left(4) == QLatin1String("FILL")) {
        result_line += answers[1];
        body = QStringLiteral("<br><br>") + question;
    } else {
        // Each correct choice adds a blank and its letter. Correct flags at 2 and 4 give "The
        // answer(s):  B D".
        for (int i = 1; i <= 6; ++i)
            if (q.correct[i] == 1)
                result_line += QLatin1Char(' ') + letter(i);
        body = QStringLiteral("<br><br>") + question;
        for (int i = 1; i <= 6; ++i)
            if (!vb::trim(answers[i]).isEmpty())
                body += br + letter(i) + QStringLiteral(".)  ") + answers[i];
    }
    body += br + br + br + explanation + br + br + q.reference;

    // Only the exact, case-sensitive value "bottom" puts the result line last; any other value
    // puts it first.
    if (s.answer_position == QLatin1String("bottom"))
        body = body + QStringLiteral("<br><br><br>") + result_line;
    else
        body = result_line + body;

    // An exercise done in its program has no answers of its own to show.
    if (exercise::answered_in_program(q.diagrams[1]))
        body = explanation + QStringLiteral("<br><br>") + q.reference;

    // When the body holds no address, web_link keeps its earlier value.
    if (const auto link = find_web_link(body))
        s.web_link = *link;
    return body;
}

bool is_plain_media_name(const QString &name)
{
    // Any "..", even inside a name such as "a..b.gif", rejects the name.
    if (vb::trim(name).isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32 || c == QChar(0x7f))
            return false;
    return true;
}

std::optional<QString> media_file(const State &s, const QString &name)
{
    if (!is_plain_media_name(name))
        return std::nullopt;
    // select_question_bank ends media_folder with "/", so plain concatenation gives the file's
    // path.
    return s.media_folder + name;
}

void show_answer(Program &program, bool from_next, AnswerDisplay display)
{
    State &s = program.state();
    FormRegistry &forms = program.forms();
    Trap t(program, QString(), QString(), Trap::Mode::Skip);
    // Unloading a window left from printing lets go of Next; the flag of this call must survive.
    const Integer next_flag = from_next ? Integer(-1) : s.answer_from_next;

    QString body;
    t.step([&] { body = build_answer_body(s); });
    t.step([&] { forms.unload(QString(theanswer::name)); });
    s.answer_from_next = next_flag;
    t.step([&] { forms.load(QString(theanswer::name)); });
    if (!forms.is_loaded(QString(theanswer::name)))
        return;
    theanswer &window = forms.get<theanswer>();
    t.step([&] { window.set_wow_explanation_html(body); });
    t.step([&] { window.show_web_link_button(find_web_link(body).has_value()); });
    t.step([&] { center_form(program, &window); });

    if (display == AnswerDisplay::Print) {
        t.step([&] { window.Command2_Click(); });
        t.step([&] { forms.hide(QString(theanswer::name)); });
        return;
    }
    t.step([&] { forms.show_modal(QString(theanswer::name)); });
    t.step([&] { forms.unload(QString(theanswer::name)); });
}

void open_exhibit(Program &program, QWidget *owner, const QString &which)
{
    const State &s = program.state();
    static const QStringList numbers = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    // indexOf gives -1 for anything not in the list, which makes n zero. Otherwise "1" to "3"
    // become exhibit slots 1 to 3.
    const int n = static_cast<int>(numbers.indexOf(which)) + 1;
    if (n == 0)
        return;
    if (const auto file = media_file(s, s.current_question.exhibits[n]))
        open_document(program, owner, *file, 1);
}

} // namespace kerav
