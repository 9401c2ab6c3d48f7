/*
 * Checks build_answer_body, which turns the record at State's current_index and its given answer
 * into the HTML body of an answer page. It also checks the State the call changes on the way:
 * grade_result, current_question and web_link. The record() and state_with() helpers build one
 * fixed question and park it at index 12 with a given answer and a result position, so each data
 * row varies only what it tests. Rows cover where the verdict goes, how each question type lists
 * its answers, exercise markers, references and image paths. The last tests cover which media file
 * names may be joined to the media folder.
 */
#include "rules/AnswerBody.h"
#include "rules/State.h"

#include <QtTest>
#include <memory>

using namespace kerav;

// Needed so question_record can be a QTest data column and a QFETCH target; QCOMPARE on two
// records also relies on its operator==.
Q_DECLARE_METATYPE(kerav::question_record)

namespace {

// Ends in a slash, so an expected path is this string with the name appended directly, as in media
// + name.
const QString media = QStringLiteral("/opt/kerav/qv/");

// Answers fill slots 1, 2, 3 in list order, and each number in correct flags that slot, so {1, 4}
// marks the first and fourth answers; slot 0 is never written. Every other field is fixed, so rows
// differ only by type, answers, flags and stored result.
question_record record(const QString &type, std::initializer_list<QString> answers, std::initializer_list<int> correct,
                       Integer result)
{
    question_record r;
    r.question_text = QStringLiteral("Which component keeps the agent queue?");
    r.question_type = type;
    int i = 1;
    for (const QString &a : answers)
        r.answers[i++] = a;
    for (int c : correct)
        r.correct[c] = 1;
    r.explanation = QStringLiteral("The relay holds it.");
    r.reference = QStringLiteral("Admin guide, ch. 3");
    r.result = result;
    r.question_id = 7;
    return r;
}

// Puts the record and its given answer at the same index, 12, and points current_index there;
// build_answer_body reads both from that index.
std::unique_ptr<State> state_with(const question_record &r, const QString &given, const QString &position)
{
    auto s = std::make_unique<State>();
    s->media_folder = media;
    s->current_index = 12;
    s->question_table[12] = r;
    s->given_answers[12] = given;
    s->answer_position = position;
    return s;
}

} // namespace

class TestAnswerBody : public QObject {
    Q_OBJECT
private slots:
    void body_data();
    void body();
    void web_link_data();
    void web_link();
    void unanswered_question_keeps_the_last_verdict_out();
    void image_paths_and_the_record_copy();
    void index_outside_the_table();
    void plain_media_names_data();
    void plain_media_names();
};

void TestAnswerBody::body_data()
{
    QTest::addColumn<question_record>("rec");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("grade");

    const QString q = QStringLiteral("<br><br>Which component keeps the agent queue?");
    // The third of the four answers is blank, so it is left out while the others keep their slot
    // letters: A, B, then D.
    const QString abd = QStringLiteral("<br>A.)  Relay<br>B.)  Console<br>D.)  Vault");
    // Three breaks, the explanation, two breaks, the reference: the part after the answers in
    // every full body.
    const QString tail = QStringLiteral("<br><br><br>The relay holds it.<br><br>Admin guide, ch. 3");
    const auto four = {QStringLiteral("Relay"), QStringLiteral("Console"), QStringLiteral("  "), QStringLiteral("Vault")};

    // A stored result of 1 gives the Correct line and grade 1. Result 2 gives the Incorrect line
    // with the given answer echoed, and grade 99. The given answer's leading blank is why two
    // blanks follow the colon.
    QTest::newRow("right, answer at top") << record(QStringLiteral("single_answer"), four, {1}, 1) << QStringLiteral(" A")
                                          << QStringLiteral("top")
                                          << QStringLiteral("Correct.<br>The answer(s):  A") + q + abd + tail << 1;
    QTest::newRow("wrong, answer at top")
        << record(QStringLiteral("single_answer"), four, {1}, 2) << QStringLiteral(" B") << QStringLiteral("top")
        << QStringLiteral("Incorrect.  Your answer was:  B<br>The correct answer(s):  A") + q + abd + tail << 99;
    // At the bottom the verdict follows the body after three breaks, and the two breaks that open
    // the question stay at the start.
    QTest::newRow("wrong, answer at bottom")
        << record(QStringLiteral("single_answer"), four, {1}, 2) << QStringLiteral(" B") << QStringLiteral("bottom")
        << q.mid(0) + abd + tail + QStringLiteral("<br><br><br>Incorrect.  Your answer was:  B<br>The correct answer(s):  A")
        << 99;
    // The position is compared exactly: only the lower-case word puts the verdict at the bottom.
    QTest::newRow("position other than bottom counts as top")
        << record(QStringLiteral("single_answer"), four, {1}, 1) << QStringLiteral(" A") << QStringLiteral("Bottom")
        << QStringLiteral("Correct.<br>The answer(s):  A") + q + abd + tail << 1;
    // Slots 1 and 4 flagged are listed as the letters A and D, each after one blank.
    QTest::newRow("multi-answer")
        << record(QStringLiteral("multi_answer"), four, {1, 4}, 2) << QStringLiteral(" A") << QStringLiteral("top")
        << QStringLiteral("Incorrect.  Your answer was:  A<br>The correct answer(s):  A D") + q + abd + tail << 99;
    // Fill-in types list no answers, name answer 1 as the correct one and echo the given text with
    // no blank added; both type spellings in these rows are taken as fill-in.
    QTest::newRow("fill-in lists no answers and names answer 1")
        << record(QStringLiteral("fill_in_the_blank"), {QStringLiteral("relay"), QStringLiteral("RLY")}, {}, 2)
        << QStringLiteral("vault ") << QStringLiteral("top")
        << QStringLiteral("Incorrect.  Your answer was: vault <br>The correct answer(s): relay") + q + tail << 99;
    // The given text differs from answer 1 only in letter case, and the row still expects Correct
    // with grade 1.
    QTest::newRow("fill-in right")
        << record(QStringLiteral("Fill_In"), {QStringLiteral("relay")}, {}, 1) << QStringLiteral("Relay") << QStringLiteral("top")
        << QStringLiteral("Correct.<br>The answer(s): relay") + q + tail << 1;

    // A drag-and-drop marker in diagram slot 1 cuts the body to the explanation and reference,
    // with no verdict or answers, while grade_result is still set from the result.
    question_record dnd = record(QStringLiteral("single_answer"), four, {1}, 2);
    dnd.diagrams[1] = QStringLiteral("xxxdnd");
    QTest::newRow("exercise shows explanation and reference only")
        << dnd << QString() << QStringLiteral("top") << QStringLiteral("The relay holds it.<br><br>Admin guide, ch. 3") << 99;
    question_record winsim = dnd;
    winsim.diagrams[1] = QStringLiteral("winsim");
    // The winsim marker does not cut the body short; it gets the verdict and the answer list like
    // a plain question.
    QTest::newRow("winsim gets the whole body")
        << winsim << QStringLiteral(" C") << QStringLiteral("top")
        << QStringLiteral("Incorrect.  Your answer was:  C<br>The correct answer(s):  A") + q + abd + tail << 99;
    question_record upper_marker = dnd;
    upper_marker.diagrams[1] = QStringLiteral("XXXDND");
    // The same marker in capitals is not recognised, so the full body comes back.
    QTest::newRow("marker compared exactly")
        << upper_marker << QStringLiteral(" C") << QStringLiteral("top")
        << QStringLiteral("Incorrect.  Your answer was:  C<br>The correct answer(s):  A") + q + abd + tail << 99;

    // With one answer and no reference, the body still ends with the two breaks that would precede
    // the reference.
    question_record no_ref = record(QStringLiteral("single_answer"), {QStringLiteral("Relay")}, {1}, 1);
    no_ref.reference.clear();
    QTest::newRow("empty reference")
        << no_ref << QStringLiteral(" A") << QStringLiteral("top")
        << QStringLiteral("Correct.<br>The answer(s):  A") + q
               + QStringLiteral("<br>A.)  Relay<br><br><br>The relay holds it.<br><br>")
        << 1;
    question_record with_web = no_ref;
    with_web.reference = QStringLiteral("See http://docs.kerav.example.com/relay.htm for details");
    // Here the verdict follows the reference, so this row checks that the address is shown as
    // written and the result lines come after it.
    QTest::newRow("reference with a web address")
        << with_web << QStringLiteral(" A") << QStringLiteral("bottom")
        << q + QStringLiteral("<br>A.)  Relay<br><br><br>The relay holds it.<br><br>See http://docs.kerav.example.com/relay.htm for details")
               + QStringLiteral("<br><br><br>Correct.<br>The answer(s):  A")
        << 1;
}

void TestAnswerBody::body()
{
    QFETCH(question_record, rec);
    QFETCH(QString, given);
    QFETCH(QString, position);
    QFETCH(QString, expected);
    QFETCH(int, grade);
    auto s = state_with(rec, given, position);
    s->grade_result = 55; // whatever the last grading left
    QCOMPARE(build_answer_body(*s), expected);
    // The preset 55 has to be replaced by the row's grade: 1 for result 1, 99 for result 2.
    QCOMPARE(int(s->grade_result), grade);
    // build_answer_body also stores the shown record as current_question.
    QCOMPARE(s->current_question, rec);
}

void TestAnswerBody::web_link_data()
{
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("found");
    QTest::newRow("none keeps the earlier link") << QStringLiteral("No address here.") << QStringLiteral("earlier") << false;
    QTest::newRow("last of two, in capitals, before a tag")
        << QStringLiteral("See http://a.kerav.example.com/x and HTTP://B.KERAV.EXAMPLE.COM/Y<br>more")
        << QStringLiteral("HTTP://B.KERAV.EXAMPLE.COM/Y") << true;
    QTest::newRow("ends before a blank") << QStringLiteral("Go to http://c.example.org/p?q=1 now")
                                         << QStringLiteral("http://c.example.org/p?q=1") << true;
    QTest::newRow("ends before CR") << QStringLiteral("Go to http://c.example.org/p\r\nnext") << QStringLiteral("http://c.example.org/p")
                                    << true;
    QTest::newRow("ends before LF") << QStringLiteral("Go to Http://c.example.org/p\nnext") << QStringLiteral("Http://c.example.org/p")
                                    << true;
    QTest::newRow("runs to the end") << QStringLiteral("Go to http://c.example.org/end") << QStringLiteral("http://c.example.org/end")
                                     << true;
    // Only the http scheme is searched; an https address counts as none.
    QTest::newRow("https is not searched") << QStringLiteral("Go to https://c.example.org/end") << QStringLiteral("earlier") << false;
}

void TestAnswerBody::web_link()
{
    QFETCH(QString, explanation);
    QFETCH(QString, link);
    QFETCH(bool, found);
    // The reference ends the body in both positions, so put the address in the explanation and
    // the result line last: the link must not run into the result line.
    question_record r = record(QStringLiteral("single_answer"), {QStringLiteral("Relay")}, {1}, 1);
    r.explanation = explanation;
    r.reference.clear();
    auto s = state_with(r, QStringLiteral(" A"), QStringLiteral("top"));
    // A sentinel that must survive when no address is found.
    s->web_link = QStringLiteral("earlier");
    const QString body = build_answer_body(*s);
    QCOMPARE(s->web_link, link);
    // find_web_link run on the finished body must agree on whether an address is there.
    QCOMPARE(find_web_link(body).has_value(), found);
}

void TestAnswerBody::unanswered_question_keeps_the_last_verdict_out()
{
    // A question the quiz ended on before it was answered, reviewed after a right answer and after
    // a wrong one: neither verdict is this question's.
    for (Integer last : {Integer(1), Integer(99)}) {
        // Results 0 and 3, each with no given answer, both count as unanswered.
        for (Integer result : {Integer(0), Integer(3)}) {
            auto s = state_with(record(QStringLiteral("single_answer"), {QStringLiteral("Relay")}, {1}, result), QString(),
                                QStringLiteral("top"));
            s->grade_result = last;
            const QString body = build_answer_body(*s);
            QVERIFY(body.startsWith(QStringLiteral("Not answered.<br>The correct answer(s):  A<br><br>")));
            QVERIFY(!body.contains(QStringLiteral("Correct.")) && !body.contains(QStringLiteral("Incorrect.")));
            // The verdict of the earlier question stays in grade_result untouched.
            QCOMPARE(s->grade_result, last);
        }
    }
}

void TestAnswerBody::image_paths_and_the_record_copy()
{
    // Answer 1 holds two images and answer 2 an upper-case tag, which pins down which references
    // get the folder.
    question_record r = record(QStringLiteral("single_answer"),
                               {QStringLiteral("<img src=\"a.gif\"> and <img src=\"b.gif\">"), QStringLiteral("<IMG SRC=\"c.gif\">")},
                               {1}, 1);
    r.question_text = QStringLiteral("Look: <img src=q.gif border=0 alt=\"x\">");
    r.explanation = QStringLiteral("<img src=\"e.gif\">");
    auto s = state_with(r, QStringLiteral(" A"), QStringLiteral("top"));
    const QString body = build_answer_body(*s);
    // In answer 1 only the first image gets the media folder, the upper-case tag in answer 2 gets
    // none, and the explanation's image gets it.
    QCOMPARE(body, QStringLiteral("Correct.<br>The answer(s):  A<br><br>Look: <img src=q.gif border=0 alt=\"/opt/kerav/qv/x\">"
                                  "<br>A.)  <img src=\"/opt/kerav/qv/a.gif\"> and <img src=\"b.gif\">"
                                  "<br>B.)  <IMG SRC=\"c.gif\"><br><br><br><img src=\"/opt/kerav/qv/e.gif\"><br><br>Admin guide, ch. 3"));
    // The copy on show keeps the bank's text; only the page gets the folder.
    QCOMPARE(s->current_question.explanation, QStringLiteral("<img src=\"e.gif\">"));
}

void TestAnswerBody::index_outside_the_table()
{
    auto s = state_with(record(QStringLiteral("single_answer"), {QStringLiteral("Relay")}, {1}, 2), QStringLiteral(" B"),
                        QStringLiteral("top"));
    // current_question is filled first, since with the index out of range the page is built from
    // it alone.
    s->current_question = s->question_table[12];
    // Index 1001 lies past the table, so neither the record nor the given answer can be read from
    // it.
    s->current_index = 1001;
    // The record on show stays; its given answers cannot be looked up and are left out.
    QCOMPARE(build_answer_body(*s), QStringLiteral("Incorrect.  Your answer was: <br>The correct answer(s):  A<br><br>Which component "
                                                   "keeps the agent queue?<br>A.)  Relay<br><br><br>The relay holds it.<br><br>Admin guide, ch. 3"));
    // The out-of-range index must not overwrite current_question.
    QCOMPARE(s->current_question.question_id, Integer(7));
}

// A plain name is non-empty and not only blanks, and holds no slash, backslash, two dots or
// control character; it may contain blanks and any letter case.
void TestAnswerBody::plain_media_names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("text file") << QStringLiteral("exhibit 4.txt") << true;
    QTest::newRow("picture") << QStringLiteral("Diagram_12.GIF") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks") << QStringLiteral("   ") << false;
    QTest::newRow("sub folder") << QStringLiteral("sub/x.gif") << false;
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << false;
    QTest::newRow("parent") << QStringLiteral("..") << false;
    QTest::newRow("parent in name") << QStringLiteral("..x.txt") << false;
    QTest::newRow("backslash") << QStringLiteral("..\\..\\x.txt") << false;
    QTest::newRow("control character") << QStringLiteral("x\n.txt") << false;
}

// is_plain_media_name and media_file must agree: media_file gives the folder joined to the name
// only for a plain name, and nothing otherwise.
void TestAnswerBody::plain_media_names()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(is_plain_media_name(name), plain);
    State s;
    s.media_folder = media;
    const auto file = media_file(s, name);
    QCOMPARE(file.has_value(), plain);
    if (plain)
        QCOMPARE(*file, media + name);
}

QTEST_MAIN(TestAnswerBody)
#include "TestAnswerBody.moc"
