/*
 * Builds the HTML of a question page as text. read_question_bottom turns the installed template
 * into lines, each led by CR LF. build_question_html renders the record on show: the tab row, the
 * numbered question, the answer controls picked by the question kind, the instruction with its
 * notices, two fixed scripts, and the exhibit, diagram and tutor extras. compose_question_page
 * joins the two, template first. Building writes back into the record and the state, so a second
 * build of the same record inserts media_folder into its image paths again.
 */
#include "QuestionPage.h"
#include "VbError.h"
#include "rules/ExerciseKinds.h"

#include <QFile>
#include <array>

namespace kerav {

namespace {

const QString dq = QStringLiteral("\"");
const QString &crlf = vb::crlf;

// An exhibit or a diagram sets the notice to scroll_notice by assignment, so several give it only
// once; a tutor file appends tutor_notice after whatever is there.
const QString scroll_notice = QStringLiteral("<br><center><b>Please Scroll Down to See Exhibits and/or Diagrams");
const QString tutor_notice = QStringLiteral("<br><center><b>Please Scroll Down to See Online Tutor");

// A tab's number is its position in tabs plus one; that number goes to tabclick(n) and is compared
// with the active tab.
struct Tab {
    const char *image;
    bool enabled;
};
// The tab images in their order; the page only ever shows the question tab.
constexpr std::array<Tab, 12> tabs{{
    {"Question.gif", true},     {"Diagram_1.gif", false}, {"Diagram_2.gif", false},   {"Diagram_3.gif", false},
    {"Exhibit_1.gif", false},   {"Exhibit_2.gif", false}, {"Exhibit_3.gif", false},   {"explanation.gif", false},
    {"Web_Link_1.gif", false},  {"Web_Link_2.gif", false}, {"Onlinetutor.gif", false}, {"clue.gif", false},
}};

// Diagram entries that name no picture: exercise markers and two placeholders of the banks.
bool is_no_picture(const QString &d)
{
    // d is compared as it stands, without trimming, so " 1900" with a leading blank counts as a
    // picture name.
    return d == QLatin1String("1900") || d == QLatin1String("2950") || exercise::is_marker(d); // exact, case-sensitive
}

// The first character of answer label i, lowercased; a label "B. " gives the access key "b".
QString access_key(const State &s, int i) { return vb::lcase(s.answer_labels[i].left(1)); }

// Sets the page script variables for the answers, for example varcount=4 and questiontype="radio"
// for four option buttons.
QString answer_script(const State &s, const char *question_type)
{
    return QStringLiteral("<SCRIPT LANGUAGE=VBScript>") + crlf + QStringLiteral("varcount=") + vb::cstr(s.answer_count) + crlf
        + QStringLiteral(" questiontype=\"") + QLatin1String(question_type) + QStringLiteral("\" </SCRIPT>") + crlf;
}

// Every button shares the name radio1, so only one can be chosen; answer i gets the value Vi and
// is checked when q.selected[i] is 1, so an earlier choice shows again.
QString option_buttons(const State &s, const question_record &q)
{
    QString out;
    for (int i = 1; i <= s.answer_count; ++i) {
        out += crlf + QStringLiteral("<input ") + (q.selected[i] == 1 ? QStringLiteral("checked") : QString())
            + QStringLiteral(" type=radio accesskey=") + dq + access_key(s, i) + dq + QStringLiteral(" ")
            + QStringLiteral(" name=\"radio1\" value=V") + vb::cstr(i) + QStringLiteral(">") + s.answer_labels[i] + q.answers[i]
            + QStringLiteral("</option><br>");
    }
    return out;
}

// Each box has its own name ans<i> and the value i, so several can be checked at once; a selected
// value of 1 checks the box.
QString check_boxes(const State &s, const question_record &q)
{
    QString out;
    for (int i = 1; i <= s.answer_count; ++i) {
        out += QStringLiteral("<input type=checkbox accesskey=") + dq + access_key(s, i) + dq + QStringLiteral(" ")
            + (q.selected[i] == 1 ? QStringLiteral("checked") : QString()) + QStringLiteral(" name=ans") + vb::cstr(i)
            + QStringLiteral(" value=") + vb::cstr(i) + QStringLiteral(">") + s.answer_labels[i] + q.answers[i]
            + QStringLiteral("</option><br>") + crlf;
    }
    return out;
}

// Double and single quotes are removed because the value attribute is delimited by double quotes;
// a typed He said "hi" shows as He said hi.
QString fill_in_box(const question_record &q)
{
    QString typed = q.typed_answer;
    typed.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
    return QStringLiteral("<p>&nbsp;</p>") + QStringLiteral("<p align=center><input type=text name=txt_fill size=40 value=") + dq
        + typed + dq + QStringLiteral("></p onblur=alert(\"hi\")>")
        + QStringLiteral("<p align=center><b>Please Type Answer In Box Above</b></p>") + QStringLiteral("<br>");
}

QString radio_instruction(const State &s)
{
    return s.show_answer_count != 0 ? QStringLiteral("Select the 1 Best Answer.") : QStringLiteral("Select the correct answer.");
}

// On Error Resume Next keeps the script going when the form has no elements; otherwise it focuses
// NEXT when the first element is a button, and the first element itself when it is not.
QString focus_script()
{
    return QStringLiteral("<script language=vbscript>") + crlf + QStringLiteral("On Error Resume Next") + crlf
        + QStringLiteral("dim myDoc") + crlf + QStringLiteral("myDoc = document.frm.elements(0).type") + crlf
        + QStringLiteral("if myDoc = \"button\" then ") + crlf + QStringLiteral("document.frm.NEXT.focus") + crlf
        + QStringLiteral("else") + crlf + QStringLiteral("document.frm.elements(0).focus") + crlf + QStringLiteral("end if")
        + crlf + QStringLiteral("</script>");
}

// Defines myfunction, the onclick handler named by the exhibit link, so that the link's click has
// a function to call.
QString link_function_script()
{
    return QStringLiteral("<script language=javascript>") + crlf + QStringLiteral("function myfunction()") + crlf
        + QStringLiteral("{") + crlf + QStringLiteral("return 0;") + crlf + QStringLiteral("};") + crlf
        + QStringLiteral("</script>") + crlf + crlf;
}

} // namespace

// The whole file is decoded as UTF-8. A failed open throws file_not_found, and a read error after
// opening throws path_access.
QString read_question_bottom(const State &s)
{
    QFile file(s.app_dir + QStringLiteral("q_bottom.ini"));
    if (!file.open(QIODevice::ReadOnly))
        throw VbError::file_not_found();
    const QString text = QString::fromUtf8(file.readAll());
    if (file.error() != QFileDevice::NoError)
        throw VbError::path_access();
    // Line by line: CR LF, a lone CR or a lone LF ends a line; a final line end adds no empty line.
    QString out;
    // Example: "a\r\nb\rc\n" gives CRLF a CRLF b CRLF c; "a\n\nb" keeps the empty middle line as
    // CRLF a CRLF CRLF b.
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        out += crlf + text.mid(start, end - start);
        // A CR followed by LF is one line end; skipping the LF here keeps it from starting an
        // extra empty line.
        if (end < n && text[end] == QLatin1Char('\r') && end + 1 < n && text[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
    return out;
}

QString media_path(const State &s, const QString &file_name) { return s.media_folder + file_name; }

// All twelve positions are walked but only enabled tabs are drawn. The active one has its last
// four characters replaced, so Question.gif becomes Question_active.gif.
QString build_tab_row(const State &s, Integer active_tab)
{
    QString out = QStringLiteral("<tr><td align=top height=2>");
    for (int n = 1; n <= static_cast<int>(tabs.size()); ++n) {
        const Tab &tab = tabs[static_cast<std::size_t>(n - 1)];
        if (!tab.enabled)
            continue;
        QString image = QString::fromLatin1(tab.image);
        if (n == active_tab)
            image = image.left(image.size() - 4) + QStringLiteral("_active.gif");
        out += QStringLiteral("<img  align=top onclick=") + dq + QStringLiteral("tabclick(") + vb::cstr(n) + QStringLiteral(")")
            + dq + QStringLiteral(" src=") + dq + media_path(s, image) + dq + QStringLiteral(">");
    }
    return out + QStringLiteral("</td></tr>");
}

// AutoStart 0 keeps the player waiting for its play button; the address goes into the Filename
// value between double quotes, as given.
QString media_player_html(const QString &address)
{
    return QStringLiteral("<center>") + crlf
        + QStringLiteral("<object classid=\"clsid:22D6F312-B0F6-11D0-94AB-0080C74C7E95\" id=\"MediaPlayer1\">") + crlf
        + QStringLiteral("  <param name=\"AutoStart\" value=\"0\">") + crlf + QStringLiteral("  <param name=\"Filename\" value=")
        + dq + address + dq + QStringLiteral(">") + crlf + QStringLiteral("</object>") + crlf + QStringLiteral("</center>") + crlf;
}

// Only the first "<img src" is touched. The quote search starts just past those eight characters,
// so `<img src="pic.gif">` with folder "media/" becomes `<img src="media/pic.gif">`. The text
// comes back unchanged when either is missing.
QString rewrite_image_path(const QString &text, const QString &media_folder)
{
    const qsizetype p = text.indexOf(QStringLiteral("<img src"));
    if (p < 0)
        return text;
    const qsizetype q = text.indexOf(QLatin1Char('"'), p + 8);
    if (q < 0)
        return text;
    return text.left(q + 1) + media_folder + text.mid(q + 1);
}

// The check is a substring test on the upper-cased name: "intro" gets ".wmv" added, while
// "Intro.mp3" and "a.wav.txt" are both kept as they are.
QString tutor_address(const QString &part_number, const QString &tutor_file)
{
    QString address = tutor_site + QStringLiteral("/keravTV/tests/") + part_number + QStringLiteral("/") + tutor_file;
    const QString upper = vb::ucase(tutor_file);
    if (!upper.contains(QStringLiteral(".WMV")) && !upper.contains(QStringLiteral(".WAV")) && !upper.contains(QStringLiteral(".MP3")))
        address += QStringLiteral(".wmv");
    return address;
}

QString build_question_html(State &s, question_record &q)
{
    // Pictures of the bank's texts live in the media folder.
    q.question_text = rewrite_image_path(q.question_text, s.media_folder);
    // Answers 1 to 6 are rewritten whatever answer_count is.
    q.explanation = rewrite_image_path(q.explanation, s.media_folder);
    for (int i = 1; i <= 6; ++i)
        q.answers[i] = rewrite_image_path(q.answers[i], s.media_folder);

    // A size of zero or less becomes 12 in s itself, so later pages built from the same state also
    // see 12.
    if (s.html_font_size < 1)
        s.html_font_size = 12;

    const QString &kind = s.question_kind;
    QString answers;
    QString instruction;
    // The kind must match exactly. Drag_Drop and the simulator kinds get only an instruction, and
    // any unlisted kind gets neither answer controls nor an instruction.
    if (kind == QLatin1String("Radio_Button")) {
        answers = answer_script(s, "radio") + option_buttons(s, q);
        instruction = radio_instruction(s);
    } else if (kind == QLatin1String("WinSim")) {
        answers = answer_script(s, "radio") + option_buttons(s, q);
        instruction = QStringLiteral("Complete the Task Using the Simulator") + radio_instruction(s);
    } else if (kind == QLatin1String("Check_Box")) {
        answers = answer_script(s, "multiple") + check_boxes(s, q);
        // With answer counts shown, correct_count goes into the text, for example "Select the 2
        // best answers."
        instruction = s.show_answer_count != 0
            ? QStringLiteral("Select the ") + vb::cstr(s.correct_count) + QStringLiteral(" best answers.")
            : QStringLiteral("Select the correct answers.");
    } else if (kind == QLatin1String("Fill_In")) {
        // A fill-in question always reports one answer, with questiontype "fill".
        answers = QStringLiteral("<SCRIPT LANGUAGE=VBScript>") + crlf + QStringLiteral("varcount=1 ") + crlf
            + QStringLiteral(" questiontype=\"fill\" </SCRIPT>") + crlf + fill_in_box(q);
        instruction = QStringLiteral("Type the answer into the box");
    } else if (kind == QLatin1String("Drag_Drop")) {
        instruction = QStringLiteral("Click the Next button when finished");
    } else if (kind == QLatin1String("MS_Sim") || kind == QLatin1String("MS_Sim2") || kind == QLatin1String("Sim")) {
        instruction = QStringLiteral("Complete the Task Using the Simulator");
    }

    // The notices under the instruction and the extras at the end of the page.
    QString notice;
    QString extras;
    // Only exhibit 1 is checked, after trimming; its link carries the id Exhibit1 and calls
    // myfunction on click.
    if (!vb::trim(q.exhibits[1]).isEmpty()) {
        notice = scroll_notice;
        extras += QStringLiteral("<hr>") + QStringLiteral("<a href=") + dq + QStringLiteral("javascript:; void(' ');") + dq
            + QStringLiteral("id=") + dq + QStringLiteral("Exhibit1") + dq + QStringLiteral("onclick=myfunction()>")
            + QStringLiteral("Exhibit # ") + vb::str(1) + QStringLiteral(" Click Here</a>") + QStringLiteral("<br>");
    }
    // Diagrams 1 to 3 are skipped when they are blank after trimming or name no picture. The image
    // source is media_folder followed by the untrimmed entry.
    for (int i = 1; i <= 3; ++i) {
        const QString &d = q.diagrams[i];
        if (vb::trim(d).isEmpty() || is_no_picture(d))
            continue;
        notice = scroll_notice;
        extras += QStringLiteral("<hr>Diagram ") + vb::str(i) + QStringLiteral("<br>") + QStringLiteral("<img src=") + dq
            + s.media_folder + d + dq + QStringLiteral("><p>");
    }
    if (!vb::trim(q.tutor_file).isEmpty()) {
        notice += tutor_notice;
        const QString address = tutor_address(s.part_number, q.tutor_file);
        // A nonzero embed_tutor puts the player into the page with a link to the player download
        // page; otherwise a plain link opens the video in a new window.
        if (s.embed_tutor != 0) {
            extras += QStringLiteral("<hr>Click the Play Button to Start the Online Tutor<br><br>") + crlf + media_player_html(address)
                + crlf + QStringLiteral("<br><p align=") + dq + QStringLiteral("center") + dq + QStringLiteral(">") + crlf
                + QStringLiteral("<a target=") + dq + QStringLiteral("_blank") + dq + QStringLiteral(" href=") + dq
                + media_player_download_page + dq + QStringLiteral(">") + crlf
                + QStringLiteral("Click Here</a> If You Cannot See the Online Tutor</p>") + crlf;
        } else {
            extras += QStringLiteral("<hr>") + crlf + QStringLiteral("<a target=") + dq + QStringLiteral("_blank") + dq
                + QStringLiteral(" href=") + dq + address + dq + QStringLiteral(">") + QStringLiteral(" ") + crlf
                + QStringLiteral("Click Here to View the Online Tutor</a>") + crlf;
        }
    }

    const QString size = vb::str(s.html_font_size);
    QString page;
    page += crlf + QStringLiteral("<style>") + crlf;
    page += QStringLiteral("BODY{font-size:") + size + QStringLiteral(" pt}") + crlf;
    page += QStringLiteral("TABLE{font-size:") + size + QStringLiteral(" pt}") + crlf;
    page += QStringLiteral("BODY{font-family:") + s.html_font_name + QStringLiteral("}") + crlf;
    page += QStringLiteral("</style>") + crlf;
    page += QStringLiteral("<table border=0 cellpadding=0 cellspacing=0 width=100% height=100% >");
    // Tab 1 is passed as active, so the question tab is drawn with its _active picture.
    page += build_tab_row(s, 1);
    // The question is numbered by its quiz position, followed by ".) " and the text whose image
    // paths were rewritten above.
    page += QStringLiteral("<tr><td valign=top>") + vb::str(s.quiz_position) + QStringLiteral(".) ") + q.question_text + QStringLiteral("<p>");
    page += answers;
    page += QStringLiteral("</td></tr>");
    page += QStringLiteral("<tr><td ><p align=center>") + instruction + notice + QStringLiteral("<zzexplanation>") + QStringLiteral("</td></tr>");
    page += QStringLiteral("</td></tr></table>") + crlf;
    page += focus_script();
    page += link_function_script();
    page += extras;
    page += QStringLiteral("</BODY>");
    return page;
}

QString compose_question_page(State &s)
{
    QString page = read_question_bottom(s);
    page += build_question_html(s, s.current_question);
    return page;
}

} // namespace kerav
