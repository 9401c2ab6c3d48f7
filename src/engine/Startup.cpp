/*
 * Runs the program's start-up steps: showing the start screen, telling the student about start
 * problems, reading the partner install log, and shaping the question table. find_partner_code
 * runs each statement through a Trap that skips errors, so a missing or unreadable log only leaves
 * partner_flag at 0. TextLineReader reads a capped head of a text file and splits it into lines.
 */
#include "Startup.h"
#include "ErrorLog.h"
#include "Program.h"
#include "platform/SettingsFile.h"
#include "rules/Settings.h"

#include <QFileInfo>

#include <cmath>
#include <optional>

namespace kerav {

void Main(Program &program)
{
    program.forms().load(QStringLiteral("Welcome"));
    // A running study saver shows the start screen behind itself once it is on the screen.
    if (program.state().saver_mode != 1 || !program.forms().is_loaded(QStringLiteral("Security")))
        program.forms().show(QStringLiteral("Welcome"));
}

void tell_start_problems(Program &program, const QString &folder_problem, const QString &settings_dir)
{
    if (!folder_problem.isEmpty()) {
        program.msgbox(folder_problem + QStringLiteral(" Results and history cannot be saved in this session."), mb::Exclamation);
        program.set_user_folder_problem_told();
    }
    // A settings file over the cap is left alone: without a word here the student would learn of
    // it only when a save of the options is refused.
    QStringList large;
    for (const QString &app : {quiz_settings::app, test_settings::app, study_saver::app}) {
        const QString file = settings_file::path_of(settings_dir, app);
        if (settings_file::too_large(file))
            large << file;
    }
    if (large.isEmpty())
        return;
    // The cap in bytes becomes whole megabytes by integer division, e.g. a cap of 2097152 bytes
    // gives 2.
    const qint64 cap_mb = settings_file::cap / (1024 * 1024);
    // With several files, all but the last are joined by commas and the last by "and", e.g. "a, b
    // and c".
    program.msgbox(large.size() == 1
                       ? QStringLiteral("The settings file %1 is larger than %2 MB, the most the program reads, so it was not read. "
                                        "Its options show their defaults, and saving them is refused until the file is moved "
                                        "out of the way.").arg(large[0]).arg(cap_mb)
                       : QStringLiteral("The settings files %1 are larger than %2 MB, the most the program reads, so they were not "
                                        "read. Their options show their defaults, and saving them is refused until the files are "
                                        "moved out of the way.").arg(large.mid(0, large.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + large.last()).arg(cap_mb),
                   mb::Exclamation);
}

bool file_exists(const QString &path)
{
    // An empty path gives false without asking the file system.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

TextLineReader::TextLineReader(const QString &path, qint64 cap)
{
    // Existence is checked first, so a missing file raises file_not_found while any other read
    // failure raises path_access.
    if (!QFileInfo::exists(path))
        throw VbError::file_not_found();
    bool ok = false;
    const QByteArray head = files::read_head(path, cap, &ok);
    if (!ok)
        throw VbError::path_access();
    // Only the bytes up to cap are decoded, using the local 8-bit encoding.
    text_ = QString::fromLocal8Bit(head);
}

QString TextLineReader::read_line()
{
    if (at_end())
        throw VbError(62, QStringLiteral("Input past end of file"));
    qsizetype end = pos_;
    while (end < text_.size() && text_[end] != QLatin1Char('\r') && text_[end] != QLatin1Char('\n'))
        ++end;
    const QString line = text_.mid(pos_, end - pos_);
    pos_ = end;
    // The line break is skipped: CR LF counts as one break, and a lone CR or LF as one. E.g.
    // "a\r\nb" gives "a", then "b". A file ending in a break gives no empty last line.
    if (pos_ < text_.size())
        pos_ += (text_[pos_] == QLatin1Char('\r') && pos_ + 1 < text_.size() && text_[pos_ + 1] == QLatin1Char('\n')) ? 2 : 1;
    return line;
}

void find_partner_code(Program &program)
{
    State &s = program.state();
    Trap t(program, QString(), QString(), Trap::Mode::Skip);
    QStringList codes; // the table, element 0 unused
    QString log_name, path;
    t.step([&] {
        log_name = s.data_file_name;
        // Every ".dat" in the name is replaced, e.g. "bank.dat" becomes "bank.log".
        log_name.replace(QStringLiteral(".dat"), QStringLiteral(".log"));
    });
    t.step([&] { codes = {QString(), QStringLiteral("qlw"), QStringLiteral("vlm")}; });
    t.step([&] { path = program.app_dir() + log_name; });
    // The flag is cleared before the file check, so a missing log leaves it at 0.
    t.step([&] { s.partner_flag = 0; });
    bool exists = false;
    t.step([&] { exists = file_exists(path); });
    if (!exists)
        return;
    std::optional<TextLineReader> log;
    t.step([&] { log.emplace(path); });
    // A failed open is skipped by the Trap and leaves log empty, so nothing is read.
    if (!log)
        return;
    // The first line, in file order, that names a code decides; within a line the table order wins.
    while (!log->at_end()) {
        QString line;
        // A failed read ends the search with the flag still at 0.
        if (!t.step([&] { line = log->read_line(); }))
            return;
        for (int i = 1; i < codes.size(); ++i) {
            // A code matches only when it is followed by an underscore, in any case, e.g.
            // "QLW_setup" matches "qlw".
            if (line.contains(codes[i] + QLatin1Char('_'), Qt::CaseInsensitive)) {
                t.step([&] {
                    s.partner_flag = -1;
                    s.oem_brand = codes[i];
                });
                return;
            }
        }
    }
}

void round_question_count(State &s)
{
    // The count is floored to a multiple of four, e.g. 903 gives 225 × 4 = 900, and 7 gives 4.
    s.bank_question_count = vb::to_integer(static_cast<long long>(std::floor(s.bank_question_count / 4.0)) * 4);
}

void number_question_table(State &s)
{
    for (int i = 1; i <= 900; ++i) {
        s.question_table[i].question_id = static_cast<Integer>(i);
        // Groups cycle 1, 2, 3, 4: record 5 gets 1, and record 8 has remainder 0, which is mapped
        // to 4.
        const int group = i % 4;
        s.question_table[i].quiz_group = static_cast<Integer>(group == 0 ? 4 : group);
    }
}

} // namespace kerav
