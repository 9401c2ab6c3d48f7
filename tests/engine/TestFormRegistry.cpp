/*
 * Tests the window registry by giving every window name a probe form that writes "name.event"
 * lines into one shared journal. Each test then compares that journal with the call order it
 * expects. Scripts in the load and unload handlers let a test call the registry again from inside
 * a handler, which is how the reentrancy rules are exercised. The end of the program shows up
 * either as ProgramEnd thrown out of event processing or as the count kept by the fake ender.
 */
#include "FakePlatform.h"
#include "engine/FormRegistry.h"
#include "engine/Desktop.h"

#include <QCloseEvent>
#include <QWidget>
#include <QtTest>

using namespace kerav;
using namespace kerav::test;

namespace {

// A window that records its handlers in a shared journal and can run a script inside them.
class ProbeForm : public Form {
public:
    // All probes of one Fixture share its journal by reference, so entries written by nested
    // handlers interleave in the order the calls actually ran.
    ProbeForm(Program &p, const QString &name, QStringList &journal) : Form(p, name), journal_(journal) {}
    QWidget *widget() override { return &widget_; }
    // A ".reset" entry before each ".load" shows that every load first puts the design state back.
    void reset_design_state() override { journal_ << form_name() + QStringLiteral(".reset"); }
    void form_load() override
    {
        journal_ << form_name() + QStringLiteral(".load");
        // The script runs after this window's own entry, so anything it triggers appears later in
        // the journal.
        if (on_load)
            on_load();
    }
    void form_unload() override
    {
        journal_ << form_name() + QStringLiteral(".unload");
        if (on_unload)
            on_unload();
    }
    void form_activate() override { journal_ << form_name() + QStringLiteral(".activate"); }
    bool close_box_ends_program() const override { return ends_on_close; }

    // Both scripts are empty until a test assigns them, which it can do only after form() has
    // built the object.
    std::function<void()> on_load, on_unload;
    bool ends_on_close = false;

private:
    QStringList &journal_;
    QWidget widget_;
};

struct Fixture {
    FakeProgram p;
    QStringList journal;
    Fixture()
    {
        // Every name in the fixed unload order gets a factory, so each window a test names can be
        // built; a name without a factory gives nullptr from form().
        for (const QString &name : FormRegistry::unload_order)
            p->forms().add_factory(name, [this, name](Program &prog) { return std::make_unique<ProbeForm>(prog, name, journal); });
    }
    // The static_cast holds only because every factory here builds a ProbeForm; a name without a
    // factory would dereference null.
    ProbeForm &form(const QString &name) { return static_cast<ProbeForm &>(*p->forms().form(name)); }
    FormRegistry &forms() { return p->forms(); }
};

} // namespace

class TestFormRegistry : public QObject {
    Q_OBJECT
private slots:
    void single_instance_load_and_unload()
    {
        Fixture f;
        // form() builds the object without loading it, as the is_loaded check below shows.
        Form *first = f.forms().form(QStringLiteral("quest"));
        QVERIFY(first);
        QCOMPARE(f.forms().form(QStringLiteral("quest")), first);
        QCOMPARE(f.forms().form(QStringLiteral("no_such_window")), nullptr);
        QVERIFY(!f.forms().is_loaded(QStringLiteral("quest")));

        f.forms().load(QStringLiteral("quest"));
        f.forms().load(QStringLiteral("quest")); // already loaded: nothing runs
        QCOMPARE(f.journal, QStringList({"quest.reset", "quest.load"}));
        QCOMPARE(first->widget()->objectName(), QStringLiteral("quest"));

        f.forms().show(QStringLiteral("quest"));
        QVERIFY(first->widget()->isVisible());
        f.forms().unload(QStringLiteral("quest"));
        QVERIFY(!first->widget()->isVisible());
        QVERIFY(!f.forms().is_loaded(QStringLiteral("quest")));
        f.forms().show(QStringLiteral("quest")); // a new load puts the design state back
        // After the unload, show loads the window again and reset runs a second time.
        QCOMPARE(f.journal, QStringList({"quest.reset", "quest.load", "quest.unload", "quest.reset", "quest.load"}));
        QCOMPARE(f.forms().form(QStringLiteral("quest")), first); // the object lives on
    }

    void unload_chain_is_not_reentered()
    {
        Fixture f;
        f.forms().load(QStringLiteral("quest"));
        f.forms().load(QStringLiteral("pick_a_quiz"));
        f.forms().load(QStringLiteral("Welcome"));
        f.forms().load(QStringLiteral("finalscore"));
        // quest unloads pick_a_quiz, which unloads Welcome, which unloads quest and pick_a_quiz again.
        f.form(QStringLiteral("quest")).on_unload = [&] { f.forms().unload(QStringLiteral("pick_a_quiz")); };
        f.form(QStringLiteral("pick_a_quiz")).on_unload = [&] { f.forms().unload(QStringLiteral("Welcome")); };
        f.form(QStringLiteral("Welcome")).on_unload = [&] {
            f.forms().unload(QStringLiteral("quest"));
            f.forms().unload(QStringLiteral("pick_a_quiz"));
            f.forms().unload(QStringLiteral("finalscore"));
        };
        f.journal.clear();
        f.forms().unload(QStringLiteral("quest"));
        QCOMPARE(f.journal, QStringList({"quest.unload", "pick_a_quiz.unload", "Welcome.unload", "finalscore.unload"}));
    }

    void unload_of_a_loading_window_is_ignored()
    {
        Fixture f;
        // An unload asked for while the same window's load handler runs is ignored, so the window
        // ends up loaded.
        f.form(QStringLiteral("Welcome")).on_load = [&] { f.forms().unload(QStringLiteral("Welcome")); };
        f.forms().load(QStringLiteral("Welcome"));
        QVERIFY(f.forms().is_loaded(QStringLiteral("Welcome")));
    }

    void program_ends_when_nothing_is_loaded()
    {
        Fixture f;
        f.forms().load(QStringLiteral("finalscore"));
        // The end check is queued and runs only after the current handler returns, so loading
        // Welcome straight afterwards keeps the program going.
        f.forms().unload(QStringLiteral("finalscore"));
        // Start-up loads the start screen again in the same handler: the program goes on.
        f.forms().load(QStringLiteral("Welcome"));
        QCoreApplication::processEvents();
        QCOMPARE(f.p.ender->ends, 0);

        f.forms().unload(QStringLiteral("Welcome"));
        QCOMPARE(f.p.ender->ends, 0); // not inside the handler that unloaded
        bool ended = false;
        try {
            // With nothing loaded, the queued check throws ProgramEnd out of event processing.
            QCoreApplication::processEvents();
        } catch (const ProgramEnd &) {
            ended = true;
        }
        QVERIFY(ended);
    }

    void close_box_terminates_only_where_it_should()
    {
        Fixture f;
        f.forms().show(QStringLiteral("Diagram"));
        f.forms().show(QStringLiteral("Welcome"));
        // The flag is read when the close arrives, so setting it after show still counts.
        f.form(QStringLiteral("Welcome")).ends_on_close = true;

        QCloseEvent diagram_close;
        QCoreApplication::sendEvent(f.form(QStringLiteral("Diagram")).widget(), &diagram_close);
        QVERIFY(!f.forms().is_loaded(QStringLiteral("Diagram")));
        QCOMPARE(f.p.ender->ends, 0);

        f.journal.clear();
        QCloseEvent welcome_close;
        // Diagram is already unloaded, so closing Welcome records only its own unload before
        // ProgramEnd is thrown.
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, QCoreApplication::sendEvent(f.form(QStringLiteral("Welcome")).widget(), &welcome_close));
        QCOMPARE(f.journal, QStringList({"Welcome.unload"}));
    }

    void close_box_during_the_load_handler()
    {
        // The close box reaches a window whose load handler still runs (it waits on a message box
        // or a page): a window whose close box ends the program ends it; any other stays loading.
        Fixture f;
        auto close_during_load = [&](const QString &name) {
            // The close is sent to the window's own widget while its load handler is still
            // running.
            f.form(name).on_load = [&f, name] {
                QCloseEvent close;
                QCoreApplication::sendEvent(f.form(name).widget(), &close);
            };
        };
        close_during_load(QStringLiteral("Diagram"));
        f.forms().load(QStringLiteral("Diagram"));
        QVERIFY(f.forms().is_loaded(QStringLiteral("Diagram")));
        QCOMPARE(f.p.ender->ends, 0);

        f.form(QStringLiteral("Welcome")).ends_on_close = true;
        close_during_load(QStringLiteral("Welcome"));
        f.journal.clear();
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, f.forms().load(QStringLiteral("Welcome")));
        // Ending the program unloads the other loaded window, Diagram, but never runs Welcome's
        // unload, because Welcome is still loading.
        QCOMPARE(f.journal, QStringList({"Welcome.reset", "Welcome.load", "Diagram.unload"}));
    }

    void unload_all_follows_the_fixed_order()
    {
        Fixture f;
        for (const QString &name : QStringList{"Welcome", "theanswer", "quest", "About1", "finalscore", "Exhibit"})
            f.forms().load(name);
        // The error thrown by About1's unload is skipped, and the remaining windows still unload
        // in the fixed order, not in the order they were loaded.
        f.form(QStringLiteral("About1")).on_unload = [] { throw VbError::object_not_set(); }; // skipped
        f.journal.clear();
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, unload_all_and_end(*f.p));
        QCOMPARE(f.journal, QStringList({"About1.unload", "Exhibit.unload", "finalscore.unload", "quest.unload", "theanswer.unload", "Welcome.unload"}));
        // The program ends exactly once even though six windows unloaded.
        QCOMPARE(f.p.ender->ends, 1);
    }

    void unload_all_with_only_the_start_screen_ends()
    {
        Fixture f;
        f.forms().load(QStringLiteral("Welcome"));
        // Having only the start screen loaded still counts as an end.
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, f.forms().unload_all_and_end());
    }

    void activation_only_from_another_window()
    {
        Fixture f;
        f.forms().load(QStringLiteral("pick_a_quiz"));
        f.forms().load(QStringLiteral("quest"));
        QWidget *options = f.form(QStringLiteral("pick_a_quiz")).widget();
        QWidget *test = f.form(QStringLiteral("quest")).widget();
        f.journal.clear();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(options, &activate);
        // A window that is already active gets no second activate event; only a switch from
        // another window produces one.
        QCoreApplication::sendEvent(options, &activate); // back from a message box: no activation
        QCoreApplication::sendEvent(test, &activate);
        QCoreApplication::sendEvent(options, &activate);
        QCOMPARE(f.journal, QStringList({"pick_a_quiz.activate", "quest.activate", "pick_a_quiz.activate"}));
    }

    void center_form_places_the_outer_frame()
    {
        Fixture f;
        f.p.screen->rect = QRect(0, 0, 800, 600);
        QWidget w;
        w.resize(1000, 200); // wider than the screen
        center_form(*f.p, &w);
        QVERIFY2(w.frameGeometry().left() < 0, "a window wider than the screen starts left of it");
        // The frame, not the client area, is centred. If the frame width were 1000, its left edge
        // would be (800 - 1000) / 2 = -100.
        QCOMPARE(w.frameGeometry().left(), (800 - w.frameGeometry().width()) / 2);
        QCOMPARE(w.frameGeometry().top(), (600 - w.frameGeometry().height()) / 2);
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestFormRegistry)
#include "TestFormRegistry.moc"
