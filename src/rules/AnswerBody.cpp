/*
 * Turns the current question's record into the HTML text of the answer window. build_answer_body
 * makes the body from question_table at current_index. build_explanation_page then wraps that body
 * with a style block, a footer, exhibit links, diagrams, the tutor and a script. Both functions
 * read and write State, so the body must be built first: it copies the record into
 * current_question, which the page then reads, and it sets grade_result and web_link. Media names
 * must pass is_plain_media_name before they become links or image sources.
 */
#include "AnswerBody.h"
#include "QuestionPage.h"
#include "State.h"
#include "VbError.h"
#include "VbText.h"
#include "ExerciseKinds.h"

namespace kerav {

namespace {

const QString br = QStringLiteral("<br>");
const QString &crlf = vb::crlf;
const QString dq = QStringLiteral("\"");

// Maps an answer slot from 1 to 6 to its letter, so 1 gives "A" and 6 gives "F".
QString letter(int i) { return QString(QChar(u'A' + i - 1)); }

// Runs one statement of a procedure whose failing statements are skipped.
template <class F>
void skip_on_error(F &&f)
{
    // Only VbError is swallowed. Any other exception still leaves the procedure.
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
    return vb::trim(body.mid(start, end - start));
}

QString build_answer_body(State &s)
{
    // If reading the record raises a VbError, the previous copy in current_question stays in
    // place.
    skip_on_error([&] { s.current_question = s.question_table[s.current_index]; });
    const question_record &q = s.current_question;

    // Image paths in the question, in each answer and in the explanation are rewritten for the
    // media folder. Answer slots run from 1 to 6, so slot 0 stays empty.
    const QString question = rewrite_image_path(q.question_text, s.media_folder);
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
        // The given answer is read under the same guard, so if reading it raises a VbError, the
        // line shows an empty answer.
        skip_on_error([&] { given = s.given_answers[s.current_index]; });
        result_line = QStringLiteral("Incorrect.  Your answer was: ") + given + br + QStringLiteral("The correct answer(s): ");
    } else {
        // Never graded: say so rather than repeat the verdict of the question graded last.
        result_line = QStringLiteral("Not answered.") + br + QStringLiteral("The correct answer(s): ");
    }

    QString body;
    // A fill-in question is one whose type starts with "FILL" in any case. It shows answer 1 as
    // the expected text and lists no choices. Other types list the letter of each slot flagged 1,
    // then each non-blank answer. For example, with correct[2] and correct[4] set, a right answer
    // gives "The answer(s):  B D".
    if (vb::ucase(q.question_type).left(4) == QLatin1String("FILL")) {
        result_line += answers[1];
        body = QStringLiteral("<br><br>") + question;
    } else {
        for (int i = 1; i <= 6; ++i)
            if (q.correct[i] == 1)
                result_line += QLatin1Char(' ') + letter(i);
        body = QStringLiteral("<br><br>") + question;
        for (int i = 1; i <= 6; ++i)
            if (!vb::trim(answers[i]).isEmpty())
                body += br + letter(i) + QStringLiteral(".)  ") + answers[i];
    }
    body += br + br + br + explanation + br + br + q.reference;

    // An answer_position of "bottom" puts the result line after the body, three breaks down. Any
    // other value puts it first.
    if (s.answer_position == QLatin1String("bottom"))
        body = body + QStringLiteral("<br><br><br>") + result_line;
    else
        body = result_line + body;

    // An exercise done in its program has no answers of its own to show.
    if (exercise::answered_in_program(q.diagrams[1]))
        body = explanation + QStringLiteral("<br><br>") + q.reference;

    // The search runs on the final body, so for an exercise only the explanation and the reference
    // are searched. When no address is found, web_link keeps its previous value.
    if (const auto link = find_web_link(body))
        s.web_link = *link;
    return body;
}

bool is_plain_media_name(const QString &name)
{
    // Rejects blank names, ".", any "..", slashes and backslashes, and control characters (codes
    // below 32, and 127). So "a.txt" passes, while "sub/a.txt", "..x" and a name holding a tab all
    // fail.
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
    // No separator is added, so the result names a file inside the folder only when media_folder
    // ends with one.
    return s.media_folder + name;
}

QString answer_tutor_address(const QString &part_number, const QString &tutor_file)
{
    // For example, part "P1" and file "intro" give tutor_site followed by
    // "/keravTV/tests/P1/intro.wmv". A file name that already contains ".wmv" or ".wav" in any
    // case gets no suffix.
    QString address = tutor_site + QStringLiteral("/keravTV/tests/") + part_number + QStringLiteral("/") + tutor_file;
    const QString upper = vb::ucase(tutor_file);
    if (!upper.contains(QLatin1String(".WMV")) && !upper.contains(QLatin1String(".WAV")))
        address += QStringLiteral(".wmv");
    return address;
}

QString build_explanation_page(State &s, const QString &body)
{
    // The corrected size is written back to State, so later pages also use 12.
    if (s.html_font_size < 1)
        s.html_font_size = 12;
    const QString size = vb::str(s.html_font_size);
    const question_record &q = s.current_question;

    QString page = crlf + QStringLiteral("<style>") + crlf + QStringLiteral("BODY{font-size:") + size + QStringLiteral(" pt}") + crlf
        + QStringLiteral("TABLE{font-size:") + size + QStringLiteral(" pt}") + crlf + QStringLiteral("BODY{font-family:")
        + s.html_font_name + QStringLiteral("}") + crlf + QStringLiteral("</style>") + crlf;
    page += body;
    page += QStringLiteral("<br><br>") + QStringLiteral(" QID: ") + vb::cstr(q.question_id) + QStringLiteral(" ") + s.prod_name
        + QStringLiteral(" v") + s.test_version;

    // Text exhibits get a link; pictures are not linked here. A name that is not a plain file name
    // of the media folder could not be opened, so it gets no link.
    for (int i = 1; i <= 3; ++i) {
        const QString &e = q.exhibits[i];
        // Only names that contain ".TXT" in any case get a link. The link's id runs from Exhibit1
        // to Exhibit3 by slot, and its click calls the page script's myfunction.
        if (vb::trim(e).isEmpty() || !vb::ucase(e).contains(QLatin1String(".TXT")) || !is_plain_media_name(e))
            continue;
        page += crlf + QStringLiteral("<hr><a href=") + dq + QStringLiteral("javascript:; void(' ');") + dq + QStringLiteral("id=") + dq
            + QStringLiteral("Exhibit") + vb::cstr(i) + dq + QStringLiteral("onclick=myfunction()>") + QStringLiteral("Exhibit # ")
            + vb::str(i) + QStringLiteral(" Click Here</a>") + QStringLiteral("<br>");
    }
    for (int i = 1; i <= 3; ++i) {
        const QString &d = q.diagrams[i];
        // Exercise diagrams and names that are not plain file names are left out. The rest become
        // images from the media folder, numbered by slot, so a blank slot 2 leaves a gap between
        // Diagram 1 and Diagram 3.
        if (vb::trim(d).isEmpty() || exercise::answered_in_program(d) || !is_plain_media_name(d))
            continue;
        page += crlf + QStringLiteral("<hr>Diagram ") + vb::str(i) + QStringLiteral("<br>") + crlf + QStringLiteral("<img src=") + dq
            + s.media_folder + d + dq + QStringLiteral("><p>");
    }
    if (!vb::trim(q.tutor_file).isEmpty()) {
        const QString address = answer_tutor_address(s.part_number, q.tutor_file);
        // A nonzero embed_tutor puts the player in the page, with a link to the player's download
        // page. Zero gives only a link that opens the tutor in a new window.
        if (s.embed_tutor != 0) {
            page += crlf + QStringLiteral("<hr>Click the Play Button to Start the Online Tutor<br><br>") + crlf
                + media_player_html(address) + crlf + QStringLiteral("<br><p align=") + dq + QStringLiteral("center") + dq
                + QStringLiteral(">") + crlf + QStringLiteral("<a target=") + dq + QStringLiteral("_blank") + dq
                + QStringLiteral(" href=") + dq + media_player_download_page + dq + QStringLiteral(">") + crlf
                + QStringLiteral("Click Here</a> If You Cannot See the Online Tutor</p>") + crlf;
        } else {
            page += QStringLiteral("<hr>") + crlf + QStringLiteral("<a target=") + dq + QStringLiteral("_blank") + dq
                + QStringLiteral(" href=") + dq + address + dq + QStringLiteral(">") + QStringLiteral(" ") + crlf
                + QStringLiteral("Click Here to View the Online Tutor</a>") + crlf;
        }
    }
    // myfunction only returns 0, so clicking an exhibit link changes nothing on the page itself.
    page += QStringLiteral("<script language=javascript>") + crlf + QStringLiteral("function myfunction()") + crlf + QStringLiteral("{")
        + crlf + QStringLiteral("return 0;") + crlf + QStringLiteral("};") + crlf + QStringLiteral("</script>") + crlf;
    return page;
}

} // namespace kerav
