/*
 * Builds a Program over test doubles of every desktop service, keeping a typed pointer to each so
 * a test can script answers and read back what the program asked.
 */
#include "FakePlatform.h"
#include "app/Windows.h"

#include <QPrinter>

namespace kerav::test {

// Every call counts as a shown dialog. An accepted one with pdf_path set turns the printer into a
// PDF writer to that file, and a declined one leaves the printer as it was and returns false.
bool FakePrinting::choose_printer(QWidget *, QPrinter *printer)
{
    ++dialogs_shown;
    if (accept && !pdf_path.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf_path);
    }
    return accept;
}

FakeProgram::FakeProgram(const QString &command_line, const QString &app_dir)
{
    Platform p;
    // Each double is made, its raw pointer kept, and its ownership moved into the Platform, which
    // then goes whole into the Program.
    auto d = std::make_unique<FakeDialogs>(); dialogs = d.get(); p.dialogs = std::move(d);
    auto sh = std::make_unique<FakeShell>(); shell = sh.get(); p.shell = std::move(sh);
    auto ru = std::make_unique<FakeRunner>(); runner = ru.get(); p.programs = std::move(ru);
    auto st = std::make_unique<FakeSettings>(); settings = st.get(); p.settings = std::move(st);
    auto h = std::make_unique<FakeHttp>(); http = h.get(); p.http = std::move(h);
    auto c = std::make_unique<FakeClock>(); clock = c.get(); p.clock = std::move(c);
    auto r = std::make_unique<FakeRandom>(); random = r.get(); p.random = std::move(r);
    auto pr = std::make_unique<FakePrinting>(); printing = pr.get(); p.printing = std::move(pr);
    auto sc = std::make_unique<FakeScreen>(); screen = sc.get(); p.screen = std::move(sc);
    auto cl = std::make_unique<FakeCloser>(); closer = cl.get(); p.closer = std::move(cl);
    auto e = std::make_unique<ThrowingEnder>(); ender = e.get(); p.ender = std::move(e);
    program = std::make_unique<Program>(std::move(p), command_line, app_dir);
    // The windows are wired only once the Program is fully built.
    wire_windows(*program);
}

} // namespace kerav::test
