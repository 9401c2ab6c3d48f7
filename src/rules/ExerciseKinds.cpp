/*
 * Looks up exercise kinds in the kinds table, by marker or by question kind, and builds what a
 * kind's Launch button starts and what the simulator is given. command_for derives the program and
 * its arguments from the kind's Argument. For the Command kind, the program named in bank data is
 * first put in local form by local_program_name, and is accepted only when is_exercise_program
 * finds it in the table. The text helpers build the simulator's input files, each line ending in
 * CR LF. parse_setting and setting_matches let the grader compare expected device settings with
 * the reported ones.
 */
#include "ExerciseKinds.h"
#include "VbText.h"

#include <QProcess>

namespace kerav::exercise {

const Kind *by_marker(const QString &diagram1)
{
    // Scans in table order, and the first kind whose marker equals the text exactly wins.
    for (const Kind &k : kinds)
        if (diagram1 == QLatin1String(k.marker))
            return &k;
    return nullptr;
}

const Kind *by_question_kind(const QString &question_kind)
{
    for (const Kind &k : kinds)
        if (question_kind == QLatin1String(k.question_kind))
            return &k;
    return nullptr;
}

bool answered_in_program(const QString &diagram1)
{
    const Kind *k = by_marker(diagram1);
    // A marker of no kind gives false; in the table only winsim has MarksThenVerdict.
    return k && k->grading != Grading::MarksThenVerdict;
}

bool is_exercise_program(const QString &path)
{
    // Kinds with a null program are skipped, so a command can name only a program that another
    // kind starts.
    for (const Kind &k : kinds)
        if (k.program && path == QLatin1String(k.program))
            return true;
    return false;
}

namespace {

// A program named as on the system the banks were made for ("Sims\dlgsim.exe") in the form of this
// program folder ("Sims/dlgsim").
QString local_program_name(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

} // namespace

std::optional<Command> command_for(const Kind &kind, const QString &test_id, const QString &answer1, const QString &exhibit2)
{
    // Example: test id "39126" and answer 1 "10" give "39126Q10"; the trim applies to the joined
    // text, so only its outer blanks go.
    const QString exercise = vb::trim(test_id + QLatin1Char('Q') + answer1);
    switch (kind.argument) {
    case Argument::Exercise:
        return Command{QLatin1String(kind.program), {exercise}};
    case Argument::ExerciseDnd:
        return Command{QLatin1String(kind.program), {exercise + QStringLiteral(".dnd")}};
    case Argument::Lab: {
        // Case-insensitive and anywhere in the text, so "lab.TXT" or "x.txt y" starts nothing.
        if (vb::ucase(exhibit2).contains(QLatin1String(".TXT")))
            return std::nullopt;
        const QString lab = vb::trim(exhibit2);
        return Command{QLatin1String(kind.program), lab.isEmpty() ? QStringList() : QStringList{lab}};
    }
    case Argument::Command: {
        // A blank exhibit gives no words, so nothing is started.
        QStringList words = QProcess::splitCommand(exhibit2);
        if (words.isEmpty())
            return std::nullopt;
        // Example: "Sims\dlgsim.exe /x" gives program "Sims/dlgsim" and the argument "/x".
        const QString program = local_program_name(words.takeFirst());
        if (!is_exercise_program(program))
            return std::nullopt;
        return Command{program, words};
    }
    }
    // Reached only for an Argument value outside the four named ones.
    return std::nullopt;
}

QString task_text(const QString &question_text) { return question_text + vb::crlf; }

std::optional<QString> hint_text(const QString &clue)
{
    if (clue.isEmpty())
        return std::nullopt;
    return clue + vb::crlf;
}

QString answers_text(const QStringList &answers)
{
    QString text;
    for (const QString &a : answers) {
        const QString t = vb::trim(a);
        if (!t.isEmpty())
            text += t + vb::crlf;
    }
    return text;
}

std::optional<Setting> parse_setting(const QString &answer)
{
    // "[key]value": the key is what stands between the first character and the first "]".
    const qsizetype bracket = answer.indexOf(QLatin1Char(']'));
    if (bracket >= 0)
        return Setting{bracket >= 1 ? answer.mid(1, bracket - 1) : QString(), answer.mid(bracket + 1)};
    // "key=value", taken from the answer trimmed of blanks: a blank before "=" stays in the key.
    const QString trimmed = vb::trim(answer);
    const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
    if (eq >= 0)
        return Setting{trimmed.left(eq), trimmed.mid(eq + 1)};
    return std::nullopt;
}

bool setting_matches(const QString &reported, const QString &expected)
{
    return vb::lcase(vb::trim(reported)) == vb::lcase(vb::trim(expected));
}

} // namespace kerav::exercise
