/*
 * Checks how a question page is built as HTML. The builder's output is compared character for
 * character with pages assembled from fixed pieces: the style head, the question row, the focus
 * script, and the exhibit and tutor extras. Each row starts from one base radio question and
 * changes a little of the state or record. Further cases cover the builder's side effects on the
 * state and record, image-path rewriting, tutor media addresses, and reading the q_bottom.ini
 * template from the application folder. They also cover composing a full page, which puts that
 * template before the built HTML and raises error 53 when the template is missing.
 */
#include "rules/QuestionPage.h"
#include "rules/VbError.h"

#include "FakePlatform.h"
#include "FileContents.h"
#include "PageText.h"

#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace kerav;

namespace {

// Media folder used by every case; image sources and diagram paths get this prefix.
const QString MF = QStringLiteral("/opt/kerav/qv/");

// The fixed start of every page for the given size text and font name.
QString head(const QString &size = QStringLiteral(" 12"), const QString &font = QStringLiteral("Times New Roman"))
{
    // The size arrives as text with a leading space, in the shape the builder writes, and fills
    // both font-size rules; %2 is the font family.
    return QStringLiteral("\r\n<style>\r\n"
                          "BODY{font-size:%1 pt}\r\n"
                          "TABLE{font-size:%1 pt}\r\n"
                          "BODY{font-family:%2}\r\n"
                          "</style>\r\n"
                          "<table border=0 cellpadding=0 cellspacing=0 width=100% height=100% >"
                          "<tr><td align=top height=2><img  align=top onclick=\"tabclick(1)\" src=\"/opt/kerav/qv/Question_active.gif\"></td></tr>")
        .arg(size, font);
}

// The fixed part between the instruction row and the extras.
const QString tail = QStringLiteral("</td></tr></table>\r\n"
                                    "<script language=vbscript>\r\n"
                                    "On Error Resume Next\r\n"
                                    "dim myDoc\r\n"
                                    "myDoc = document.frm.elements(0).type\r\n"
                                    "if myDoc = \"button\" then \r\n"
                                    "document.frm.NEXT.focus\r\n"
                                    "else\r\n"
                                    "document.frm.elements(0).focus\r\n"
                                    "end if\r\n"
                                    "</script>") +
                   test::on_page::exhibit_script + QStringLiteral("\r\n");

// Script line the builder writes before radio answers, giving the answer count and the radio kind.
const QString radio_script4 = QStringLiteral("<SCRIPT LANGUAGE=VBScript>\r\nvarcount=4\r\n questiontype=\"radio\" </SCRIPT>\r\n");
// Four radio inputs for Red, Blue, Green and Gray. Only B is checked, because base_state sets
// selected[2] to 1 and selected[3] to -1.
const QString radio_options4 = QStringLiteral(
    "\r\n<input  type=radio accesskey=\"a\"  name=\"radio1\" value=V1>A.\tRed</option><br>"
    "\r\n<input checked type=radio accesskey=\"b\"  name=\"radio1\" value=V2>B.\tBlue</option><br>"
    "\r\n<input  type=radio accesskey=\"c\"  name=\"radio1\" value=V3>C.\tGreen</option><br>"
    "\r\n<input  type=radio accesskey=\"d\"  name=\"radio1\" value=V4>D.\tGray</option><br>");
// Notice appended to the instruction when exhibits or diagrams follow the form; the tutor notice
// comes after it when a tutor file is set.
const QString scroll = QStringLiteral("<br><center><b>Please Scroll Down to See Exhibits and/or Diagrams");
const QString tutor_notice = QStringLiteral("<br><center><b>Please Scroll Down to See Online Tutor");

QString row(const QString &position, const QString &question, const QString &answers, const QString &instruction)
{
    // Writes the position text, then ".) ", the question, a paragraph break and the answer block.
    // It ends with a centred instruction cell that closes with the <zzexplanation> placeholder.
    return QStringLiteral("<tr><td valign=top>") + position + QStringLiteral(".) ") + question + QStringLiteral("<p>") + answers
        + QStringLiteral("</td></tr><tr><td ><p align=center>") + instruction + QStringLiteral("<zzexplanation></td></tr>");
}

// A question in the shape the test window hands to the builder: state of the question on show.
struct Setup {
    // Changes applied after base_state, so each row states only what differs from the base
    // question.
    std::function<void(State &, question_record &)> apply;
};

void base_state(State &s, question_record &q)
{
    // Both objects are reset first, so nothing from an earlier use carries over.
    s = State();
    s.media_folder = MF;
    s.app_dir = QStringLiteral("/opt/kerav/");
    s.part_number = QStringLiteral("41392");
    s.html_font_size = 12;
    s.html_font_name = QStringLiteral("Times New Roman");
    s.quiz_position = 1;
    s.show_answer_count = 1;
    q = question_record();
    q.question_text = QStringLiteral("Which colour?");
    q.answers[1] = QStringLiteral("Red");
    q.answers[2] = QStringLiteral("Blue");
    q.answers[3] = QStringLiteral("Green");
    q.answers[4] = QStringLiteral("Gray");
    q.selected[2] = 1;
    q.selected[3] = -1; // only 1 checks
    // Counts are set on the state rather than derived from the record, so a row can show fewer
    // answers than the record holds.
    s.answer_count = 4;
    s.correct_count = 1;
    s.question_kind = QStringLiteral("Radio_Button");
}

} // namespace

// Registers Setup with the meta-type system so it can serve as a QtTest data column.
Q_DECLARE_METATYPE(Setup)

class TestQuestionPage : public QObject {
    Q_OBJECT
private slots:
    // Each _data slot fills the rows for the slot declared after it.
    void pages_data();
    void pages();
    void builderWritesOnlyWhatTheRulesSay();
    void imagePath_data();
    void imagePath();
    void tutorAddress_data();
    void tutorAddress();
    void mediaPlayerBlock();
    void readTemplate_data();
    void readTemplate();
    void installedTemplateHoldsTheForm();
    void missingTemplateLeavesTheRecordAlone();
};

void TestQuestionPage::pages_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("expected");

    // Position 5 is written as " 5", with the same leading space as the font size.
    QTest::newRow("radio, counts shown, position 5")
        << Setup{[](State &s, question_record &) { s.quiz_position = 5; }}
        << head() + row(" 5", "Which colour?", radio_script4 + radio_options4, "Select the 1 Best Answer.") + tail + "</BODY>";

    // Hiding counts replaces "Select the 1 Best Answer." with a generic sentence.
    QTest::newRow("radio, counts hidden")
        << Setup{[](State &s, question_record &) { s.show_answer_count = 0; }}
        << head() + row(" 1", "Which colour?", radio_script4 + radio_options4, "Select the correct answer.") + tail + "</BODY>";

    // Check boxes draw only answer_count inputs, here 2 of the 4 answers, named ans1 and ans2 with
    // numeric values. The instruction uses correct_count even when that makes it read "1 best
    // answers".
    QTest::newRow("single answer, radio buttons off")
        << Setup{[](State &s, question_record &q) {
               s.question_kind = "Check_Box";
               s.answer_count = 2;
               q.selected[2] = 0;
           }}
        << head()
            + row(" 1", "Which colour?",
                  "<SCRIPT LANGUAGE=VBScript>\r\nvarcount=2\r\n questiontype=\"multiple\" </SCRIPT>\r\n"
                  "<input type=checkbox accesskey=\"a\"  name=ans1 value=1>A.\tRed</option><br>\r\n"
                  "<input type=checkbox accesskey=\"b\"  name=ans2 value=2>B.\tBlue</option><br>\r\n",
                  "Select the 1 best answers.")
            + tail + "</BODY>";

    // A checkbox is checked where selected is 1, here A and D.
    QTest::newRow("two flags typed single: check boxes")
        << Setup{[](State &s, question_record &q) {
               q.question_type = "single_answer";
               q.correct[1] = 1;
               q.correct[4] = 1;
               q.selected[1] = 1;
               q.selected[2] = 0;
               q.selected[4] = 1;
               s.question_kind = "Check_Box";
               s.correct_count = 2;
           }}
        << head()
            + row(" 1", "Which colour?",
                  "<SCRIPT LANGUAGE=VBScript>\r\nvarcount=4\r\n questiontype=\"multiple\" </SCRIPT>\r\n"
                  "<input type=checkbox accesskey=\"a\" checked name=ans1 value=1>A.\tRed</option><br>\r\n"
                  "<input type=checkbox accesskey=\"b\"  name=ans2 value=2>B.\tBlue</option><br>\r\n"
                  "<input type=checkbox accesskey=\"c\"  name=ans3 value=3>C.\tGreen</option><br>\r\n"
                  "<input type=checkbox accesskey=\"d\" checked name=ans4 value=4>D.\tGray</option><br>\r\n",
                  "Select the 2 best answers.")
            + tail + "</BODY>";

    QTest::newRow("check boxes, counts hidden")
        << Setup{[](State &s, question_record &) {
               s.question_kind = "Check_Box";
               s.correct_count = 3;
               s.show_answer_count = 0;
               s.answer_count = 1;
           }}
        << head()
            + row(" 1", "Which colour?",
                  "<SCRIPT LANGUAGE=VBScript>\r\nvarcount=1\r\n questiontype=\"multiple\" </SCRIPT>\r\n"
                  "<input type=checkbox accesskey=\"a\"  name=ans1 value=1>A.\tRed</option><br>\r\n",
                  "Select the correct answers.")
            + tail + "</BODY>";

    // With no answers only the script line is written, still with the radio kind.
    QTest::newRow("no answers")
        << Setup{[](State &s, question_record &) { s.answer_count = 0; }}
        << head()
            + row(" 1", "Which colour?", "<SCRIPT LANGUAGE=VBScript>\r\nvarcount=0\r\n questiontype=\"radio\" </SCRIPT>\r\n",
                  "Select the 1 Best Answer.")
            + tail + "</BODY>";

    // Double quotes and the apostrophe are removed from the typed text before it goes into the
    // value attribute; the count line has an extra space before its line end.
    QTest::newRow("fill-in, quotes dropped from the typed text")
        << Setup{[](State &s, question_record &q) {
               s.question_kind = "Fill_In";
               q.question_type = "fill_in_the_blank";
               q.typed_answer = " He said \"don't\" ";
           }}
        << head()
            + row(" 1", "Which colour?",
                  "<SCRIPT LANGUAGE=VBScript>\r\nvarcount=1 \r\n questiontype=\"fill\" </SCRIPT>\r\n"
                  "<p>&nbsp;</p><p align=center><input type=text name=txt_fill size=40 value=\" He said dont \"></p onblur=alert(\"hi\")>"
                  "<p align=center><b>Please Type Answer In Box Above</b></p><br>",
                  "Type the answer into the box")
            + tail + "</BODY>";

    // Drag-and-drop and the simulator kinds write no answer block.
    QTest::newRow("drag and drop")
        << Setup{[](State &s, question_record &q) {
               s.question_kind = "Drag_Drop";
               q.diagrams[1] = "xxxdnd";
           }}
        << head() + row(" 1", "Which colour?", "", "Click the Next button when finished") + tail + "</BODY>";

    // The lambda keeps the literal's pointer, which stays valid because string literals last for
    // the whole program.
    for (const char *kind : {"MS_Sim", "MS_Sim2", "Sim"}) {
        QTest::newRow(kind) << Setup{[kind](State &s, question_record &q) {
            s.question_kind = kind;
            q.diagrams[1] = QString(kind) == "Sim" ? "xxsim" : QString(kind) == "MS_Sim" ? "xxxmssim" : "xxxmssim2";
        }} << head() + row(" 1", "Which colour?", "", "Complete the Task Using the Simulator") + tail + "</BODY>";
    }

    // WinSim joins the simulator sentence and the radio instruction with no space between them.
    QTest::newRow("winsim")
        << Setup{[](State &s, question_record &q) {
               s.question_kind = "WinSim";
               q.diagrams[1] = "winsim";
           }}
        << head()
            + row(" 1", "Which colour?", radio_script4 + radio_options4,
                  "Complete the Task Using the SimulatorSelect the 1 Best Answer.")
            + tail + "</BODY>";

    // An unknown kind gets neither answers nor an instruction.
    QTest::newRow("unknown kind")
        << Setup{[](State &s, question_record &) { s.question_kind = "Other"; }}
        << head() + row(" 1", "Which colour?", "", "") + tail + "</BODY>";

    // Only exhibit 1 decides the link and the scroll notice; a second exhibit adds nothing more.
    QTest::newRow("exhibit link")
        << Setup{[](State &, question_record &q) {
               q.exhibits[1] = "router.txt";
               q.exhibits[2] = "second.txt";
           }}
        << head() + row(" 1", "Which colour?", radio_script4 + radio_options4, "Select the 1 Best Answer." + scroll) + tail
            + test::on_page::exhibit_link(1) + "</BODY>";

    // An all-space exhibit 1 counts as absent, so exhibit 2 alone gives no link.
    QTest::newRow("exhibit 2 only: no link")
        << Setup{[](State &, question_record &q) {
               q.exhibits[1] = "  ";
               q.exhibits[2] = "second.txt";
           }}
        << head() + row(" 1", "Which colour?", radio_script4 + radio_options4, "Select the 1 Best Answer.") + tail + "</BODY>";

    // Diagrams are numbered by slot, so slot 3 becomes "Diagram  3". The capital marker is drawn
    // as an image, while 1900 is skipped.
    QTest::newRow("diagrams, placeholders and a marker in capitals")
        << Setup{[](State &, question_record &q) {
               q.diagrams[1] = "XXSIM";
               q.diagrams[2] = "1900";
               q.diagrams[3] = "map.gif";
           }}
        << head() + row(" 1", "Which colour?", radio_script4 + radio_options4, "Select the 1 Best Answer." + scroll) + tail
            + "<hr>Diagram  1<br><img src=\"/opt/kerav/qv/XXSIM\"><p>"
            + "<hr>Diagram  3<br><img src=\"/opt/kerav/qv/map.gif\"><p>" + "</BODY>";

    // The lowercase marker and 2950 are skipped as well, and with no diagram drawn the scroll
    // notice is left out.
    QTest::newRow("2950 and xxsim draw nothing")
        << Setup{[](State &, question_record &q) {
               q.diagrams[1] = "xxsim";
               q.diagrams[2] = "2950";
           }}
        << head() + row(" 1", "Which colour?", radio_script4 + radio_options4, "Select the 1 Best Answer.") + tail + "</BODY>";

    // A tutor file without an extension gets .wmv and the part number as its folder; its link
    // follows the exhibit link.
    QTest::newRow("exhibit and tutor link")
        << Setup{[](State &, question_record &q) {
               q.exhibits[1] = "a.txt";
               q.tutor_file = "intro";
           }}
        << head() + row(" 1", "Which colour?", radio_script4 + radio_options4, "Select the 1 Best Answer." + scroll + tutor_notice)
            + tail + test::on_page::exhibit_link(1)
            + test::on_page::tutor_link("https://www.kerav.example.com/keravTV/tests/41392/intro.wmv") + "</BODY>";

    // An embed_tutor of -1 replaces the link with an embedded player and keeps the tutor notice;
    // there is no scroll notice without exhibits.
    QTest::newRow("embedded tutor")
        << Setup{[](State &s, question_record &q) {
               s.embed_tutor = -1;
               q.tutor_file = "clip.MP3";
           }}
        << head() + row(" 1", "Which colour?", radio_script4 + radio_options4, "Select the 1 Best Answer." + tutor_notice) + tail
            + test::on_page::embedded_tutor("https://www.kerav.example.com/keravTV/tests/41392/clip.MP3") + "</BODY>";

    // Only the first lowercase <img src in each text is rewritten. In the question b.gif stays; in
    // answer 3 the capital tag is skipped and g.gif is rewritten.
    QTest::newRow("picture in the question and an answer")
        << Setup{[](State &, question_record &q) {
               q.question_text = "See <img src=\"net.gif\"> and <img src=\"b.gif\">";
               q.answers[3] = "<IMG SRC=\"c.gif\"> or <img src=\"g.gif\">";
           }}
        << head()
            + row(" 1", "See <img src=\"/opt/kerav/qv/net.gif\"> and <img src=\"b.gif\">",
                  radio_script4
                      + "\r\n<input  type=radio accesskey=\"a\"  name=\"radio1\" value=V1>A.\tRed</option><br>"
                        "\r\n<input checked type=radio accesskey=\"b\"  name=\"radio1\" value=V2>B.\tBlue</option><br>"
                        "\r\n<input  type=radio accesskey=\"c\"  name=\"radio1\" value=V3>C.\t<IMG SRC=\"c.gif\"> or <img src=\"/opt/kerav/qv/g.gif\"></option><br>"
                        "\r\n<input  type=radio accesskey=\"d\"  name=\"radio1\" value=V4>D.\tGray</option><br>",
                  "Select the 1 Best Answer.")
            + tail + "</BODY>";

    // Font size 0 falls back to 12, while the font name is used as given.
    QTest::newRow("font size 0 and Arial")
        << Setup{[](State &s, question_record &) {
               s.html_font_size = 0;
               s.html_font_name = "Arial";
           }}
        << head(" 12", "Arial") + row(" 1", "Which colour?", radio_script4 + radio_options4, "Select the 1 Best Answer.") + tail
            + "</BODY>";

    QTest::newRow("font size 20")
        << Setup{[](State &s, question_record &) { s.html_font_size = 20; }}
        << head(" 20") + row(" 1", "Which colour?", radio_script4 + radio_options4, "Select the 1 Best Answer.") + tail + "</BODY>";
}

void TestQuestionPage::pages()
{
    QFETCH(Setup, setup);
    QFETCH(QString, expected);
    State s;
    question_record q;
    base_state(s, q);
    setup.apply(s, q);
    const QString page = build_question_html(s, q);
    // On a mismatch, finds the first differing character and logs 80 characters of both pages from
    // there. The text is percent-encoded except for common HTML characters, so CR, LF and tabs
    // become visible.
    if (page != expected) {
        qsizetype i = 0;
        while (i < page.size() && i < expected.size() && page[i] == expected[i])
            ++i;
        qWarning().noquote() << "first difference at" << i << "\n got:     " << page.mid(i, 80).toUtf8().toPercentEncoding(" <>=\"/.")
                             << "\n expected:" << expected.mid(i, 80).toUtf8().toPercentEncoding(" <>=\"/.");
    }
    QCOMPARE(page, expected);
}

void TestQuestionPage::builderWritesOnlyWhatTheRulesSay()
{
    State s;
    question_record q;
    base_state(s, q);
    // A negative font size is written back to the state as 12, which the test checks below.
    s.html_font_size = -3;
    q.question_text = "<img src=\"a.gif\">";
    q.explanation = "x <img src=\"e.gif\">";
    q.answers[6] = "<img src=\"f.gif\">";
    q.typed_answer = "it's";
    // A copy of the record in the table, together with the current question, shows that the
    // builder changes only the record it was handed.
    s.question_table[7] = q;
    const State before = s;
    build_question_html(s, q);

    // Image sources in the question, the explanation and all six answer slots are rewritten in q,
    // even slot 6 beyond answer_count. The typed answer keeps its apostrophe, since only the page
    // copy loses it.
    QCOMPARE(s.html_font_size, Integer(12));
    QCOMPARE(q.question_text, QString("<img src=\"/opt/kerav/qv/a.gif\">"));
    QCOMPARE(q.explanation, QString("x <img src=\"/opt/kerav/qv/e.gif\">"));
    QCOMPARE(q.answers[6], QString("<img src=\"/opt/kerav/qv/f.gif\">"));
    QCOMPARE(q.typed_answer, QString("it's"));
    // The font size is restored so the comparisons that follow cover only the table entry and the
    // current question.
    s.html_font_size = before.html_font_size;
    QVERIFY(s.question_table[7] == before.question_table[7]);
    QVERIFY(s.current_question == before.current_question);
}

void TestQuestionPage::imagePath_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Rewriting finds the first lowercase "<img src" and inserts the media folder after the next
    // double quote, wherever that quote is. With no quote after the tag, the text is unchanged.
    QTest::newRow("none") << "plain text" << "plain text";
    QTest::newRow("first only") << "<img src=\"a.gif\"><img src=\"b.gif\">" << "<img src=\"/opt/kerav/qv/a.gif\"><img src=\"b.gif\">";
    QTest::newRow("capitals untouched") << "<IMG SRC=\"a.gif\">" << "<IMG SRC=\"a.gif\">";
    QTest::newRow("unquoted source: next quote further on") << "<img src=a.gif> say \"hi\"" << "<img src=a.gif> say \"/opt/kerav/qv/hi\"";
    QTest::newRow("unquoted source, no quote at all") << "<img src=a.gif>" << "<img src=a.gif>";
    QTest::newRow("quote just after the tag name") << "<img src\"x" << "<img src\"/opt/kerav/qv/x";
}

void TestQuestionPage::imagePath()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(rewrite_image_path(text, MF), expected);
}

void TestQuestionPage::tutorAddress_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    const QString base = "https://www.kerav.example.com/keravTV/tests/41392/";
    // Names containing a known media extension are kept, in any case and even mid-name like
    // a.wmv.old. Others, such as film.avi, get .wmv appended.
    QTest::newRow("no extension") << "lesson1" << base + "lesson1.wmv";
    QTest::newRow("mp3") << "talk.mp3" << base + "talk.mp3";
    QTest::newRow("WaV mixed case") << "talk.WaV" << base + "talk.WaV";
    QTest::newRow("wmv inside the name") << "a.wmv.old" << base + "a.wmv.old";
    QTest::newRow("avi") << "film.avi" << base + "film.avi.wmv";
}

void TestQuestionPage::tutorAddress()
{
    QFETCH(QString, file);
    QFETCH(QString, expected);
    QCOMPARE(tutor_address("41392", file), expected);
}

void TestQuestionPage::mediaPlayerBlock()
{
    // The player block must equal the fixture's markup for the same address.
    QCOMPARE(media_player_html("http://x/y.wmv"), test::on_page::media_player("http://x/y.wmv"));
}

void TestQuestionPage::readTemplate_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    // Each line, whether it ends in CR LF or LF, is returned preceded by CR LF, so the text starts
    // with a line break. A final line end adds no empty line, empty lines inside are kept, and an
    // empty file gives an empty string.
    QTest::newRow("CR LF lines") << QByteArray("<html>\r\n<body>\r\n") << QString("\r\n<html>\r\n<body>");
    QTest::newRow("last line without end") << QByteArray("a\r\nb") << QString("\r\na\r\nb");
    QTest::newRow("LF lines") << QByteArray("a\nb\n") << QString("\r\na\r\nb");
    QTest::newRow("empty lines kept") << QByteArray("a\r\n\r\nb\r\n") << QString("\r\na\r\n\r\nb");
    QTest::newRow("empty file") << QByteArray() << QString();
}

void TestQuestionPage::readTemplate()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    // The template is read as q_bottom.ini under app_dir, which ends in a slash as in base_state.
    test::put(dir.filePath("q_bottom.ini"), file);
    State s;
    s.app_dir = dir.path() + "/";
    QCOMPARE(read_question_bottom(s), expected);
}

void TestQuestionPage::installedTemplateHoldsTheForm()
{
    State s;
    // Reads the template installed with the application.
    s.app_dir = test::app_dir();
    const QString t = read_question_bottom(s);
    QVERIFY(t.startsWith("\r\n"));
    QVERIFY(t.contains("<form name=\"frm\""));
    // The template opens the frm form and defines the tabclick function called by the head's tab
    // image, and it leaves the form open for the built page.
    QVERIFY(t.contains("function tabclick("));
    QVERIFY(!t.contains("</form>", Qt::CaseInsensitive));
    // No button comes before the answers, so the page needs no NEXT element.
    QVERIFY(!t.contains("type=button", Qt::CaseInsensitive) && !t.contains("<button", Qt::CaseInsensitive));
}

void TestQuestionPage::missingTemplateLeavesTheRecordAlone()
{
    QTemporaryDir dir;
    State s;
    question_record q;
    base_state(s, q);
    s.app_dir = dir.path() + "/";
    q.question_text = "<img src=\"a.gif\">";
    s.current_question = q;
    // With no template, composing raises VbError 53 and the current question keeps its original
    // image path, showing that the template is read before the record is changed.
    try {
        compose_question_page(s);
        QFAIL("a missing template must raise an error");
    } catch (const VbError &e) {
        QCOMPARE(e.number, 53);
    }
    QCOMPARE(s.current_question.question_text, QString("<img src=\"a.gif\">"));

    // With the installed template, the page is the template followed by the built HTML, and the
    // current question's image path is now rewritten.
    s.app_dir = test::app_dir();
    const QString page = compose_question_page(s);
    QVERIFY(page.startsWith(read_question_bottom(s) + "\r\n<style>"));
    QCOMPARE(s.current_question.question_text, QString("<img src=\"/opt/kerav/qv/a.gif\">"));
}

// Runs the slots with a non-GUI application object.
QTEST_GUILESS_MAIN(TestQuestionPage)
#include "TestQuestionPage.moc"
