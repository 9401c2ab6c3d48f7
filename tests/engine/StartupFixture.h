#pragma once
// Fixtures shared by the start-up, start-screen and About box tests.
#include "ErrorLogLines.h"
#include "FakePlatform.h"
#include "FileContents.h"
#include "TempFolder.h"
#include "rules/BankLoader.h"
#include "engine/Form.h"
#include "engine/Program.h"

#include <QWidget>
#include <functional>

namespace kerav::test {

// A bank of the given size under a real module name, so the dispatcher reaches it with its test id.
inline BankData fixture_bank(int count, const QString &module = QStringLiteral("Vantor_agent"),
                             const QString &id = QStringLiteral("43749"))
{
    BankData b;
    b.module = module;
    b.reset = BankData::Reset::A;
    b.contact_email = QStringLiteral("author@tests.example.org");
    b.author_email = QStringLiteral("author@tests.example.org");
    b.test_description = QStringLiteral("Deploying & managing the Vantor agent fleet");
    b.part_number = QStringLiteral("P-") + id; // start-up puts the test id in its place
    b.test_id = id;
    b.prod_name = QStringLiteral("Vantor Agent Administration");
    b.test_version = QStringLiteral("4.72");
    b.test_title = QStringLiteral("Vantor Agent Administration");
    b.category_names = {QStringLiteral("Install"), QStringLiteral("Policies"), QStringLiteral("Reports"),
                        QStringLiteral("Agents"), QStringLiteral("Recovery")};
    b.count_text = QString::number(count);
    for (int i = 1; i <= count; ++i) {
        BankRecord r;
        r.question_text = QStringLiteral("Question %1").arg(i);
        r.explanation = QStringLiteral("Explanation %1").arg(i);
        r.question_type = QStringLiteral("single_answer");
        r.answers = {QStringLiteral("Right"), QStringLiteral("Wrong")};
        r.correct = {1};
        r.category = static_cast<Integer>(1 + i % 5);
        b.records.push_back(r);
    }
    return b;
}

// The part of an error-log line after its date: " - label - moduleNN - description - ".
inline QStringList error_log_tails()
{
    QStringList tails;
    for (const QString &line : error_log_lines())
        tails << line.mid(line.indexOf(QStringLiteral(" - ")));
    return tails;
}


// Stands for a window that other parts of the program build: it records what the registry does
// with it, so a test sees start-up reach it by name.
class RecordingForm : public Form {
public:
    RecordingForm(Program &program, const QString &name, QStringList *events)
        : Form(program, name), events_(events) {}
    QWidget *widget() override { return &window_; }
    void form_load() override
    {
        *events_ << form_name() + QStringLiteral(" load");
        if (on_load)
            on_load();
    }
    void form_unload() override
    {
        *events_ << form_name() + QStringLiteral(" unload");
        if (on_unload)
            on_unload();
    }
    std::function<void()> on_load;
    std::function<void()> on_unload;

private:
    QStringList *events_;
    QWidget window_;
};

inline RecordingForm *add_recording_form(Program &program, const QString &name, QStringList *events)
{
    program.forms().add_factory(name, [name, events](Program &p) { return std::make_unique<RecordingForm>(p, name, events); });
    return static_cast<RecordingForm *>(program.forms().form(name));
}

} // namespace kerav::test
