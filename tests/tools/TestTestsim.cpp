// The device simulator, run as the engine runs it (lab name as its argument, exchange folder as
// current folder) and driven by its test script: the settings it reports in out.ini, checked
// against the key vocabulary that the question banks are written with, and its console text.

#include "Console.h"
#include "SimText.h"
#include "TempFolder.h"
#include "platform/Platform.h"
#include "ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <QClipboard>
#include <QTextBlock>

#include <sys/stat.h>

using namespace kerav::test;

namespace {

// Into configuration mode from the greeting.
const QString to_config = QStringLiteral("\nadmin\nconfigure\n");

// Holds the key and value pairs of one out.ini report as the simulator wrote them.
struct Report {
    bool well_formed = false;  // "[general]" first, CR LF line ends, one "=" per line
    // In file order, with any repeated key kept as it appears, so a key's position matters to the
    // order check in blank_device_reports_every_fixed_key.
    QList<std::pair<QString, QString>> entries;
    // The first entry with the key wins; "<missing>" tells an absent key apart from a key reported
    // with a blank value, such as "enable_password=".
    QString value(const QString &key) const
    {
        for (const auto &[k, v] : entries) {
            if (k == key)
                return v;
        }
        return QStringLiteral("<missing>");
    }
};

// Splits the raw bytes on LF and decodes them as Latin-1, so each byte becomes one character; the
// header and the empty piece after the final LF are dropped before the entries are read.
Report read_report(const QByteArray &bytes)
{
    Report r;
    QList<QByteArray> lines = bytes.split('\n');
    // Both checks are needed: a file whose last line lacks CR LF would still split into lines, and
    // a file without "[general]" first would still yield entries.
    r.well_formed = bytes.endsWith("\r\n") && lines.first() == "[general]\r";
    lines.removeFirst();
    lines.removeLast();
    for (const QByteArray &line : lines) {
        const int eq = line.indexOf('=');
        // Only marks the report as not well formed; the line is still read, so the rest of the
        // entries stay checkable.
        if (!line.endsWith('\r') || eq < 0)
            r.well_formed = false;
        // Splits at the first "=" and drops the line's trailing CR: "hostname=Router\r" gives
        // hostname and Router, and "a=b=c\r" gives a and "b=c".
        r.entries.append({QString::fromLatin1(line.left(eq)), QString::fromLatin1(line.mid(eq + 1).chopped(1))});
    }
    return r;
}

// The key vocabulary from keys.json in the source tree: "keys" lists fixed keys and patterned
// keys, "forms" maps a form name to its regex, and "max_value_length" caps values.
struct Vocabulary {
    QJsonObject root;
    Vocabulary()
    {
        // If the file does not parse, the QJsonDocument is null and root is an empty object, so
        // keys() is empty and every key then fails the lookup in check_against_vocabulary.
        root = QJsonDocument::fromJson(contents(QStringLiteral(KERAV_SOURCE_DIR "tools/testsim/keys.json"))).object();
    }
    QJsonArray keys() const { return root.value("keys").toArray(); }
    // The vocabulary entry of a reported key, or an empty object.
    QJsonObject entry(const QString &key) const
    {
        // Walks the entries in array order and returns the first whose exact key matches or whose
        // pattern regex matches anywhere in the key; patterned entries cover numbered or named
        // keys such as rip_network_1 and host_hosta1.
        for (const QJsonValue v : keys()) {
            const QJsonObject e = v.toObject();
            if (e.value("key").toString() == key ||
                (e.contains("pattern") && QRegularExpression(e.value("pattern").toString()).match(key).hasMatch()))
                return e;
        }
        return {};
    }
    QRegularExpression form(const QJsonObject &e) const
    {
        // Looks up the entry's form name in "forms" and returns that form's regex; a missing form
        // or regex gives an empty pattern, which matches every value.
        return QRegularExpression(root.value("forms").toObject().value(e.value("form").toString()).toObject().value("regex").toString());
    }
};

// Every key is in the vocabulary and every value fits its form and the engine's 59 characters.
void check_against_vocabulary(const Report &report)
{
    const Vocabulary vocabulary;
    const int max = vocabulary.root.value("max_value_length").toInt();
    // Pins the file's limit to 59 so that keys.json and the engine's buffer cannot drift apart
    // unnoticed.
    QCOMPARE(max, 59);
    for (const auto &[key, value] : report.entries) {
        const QJsonObject e = vocabulary.entry(key);
        // A QVERIFY failure here returns from this helper and marks the calling test failed, so
        // only the first bad entry is reported.
        QVERIFY2(!e.isEmpty(), qPrintable(key + " is not in keys.json"));
        QVERIFY2(value.size() <= max, qPrintable(key));
        // Blank values skip the form check, because a blank device reports many keys with nothing
        // after the "=".
        QVERIFY2(value.isEmpty() || vocabulary.form(e).match(value).hasMatch(), qPrintable(key + "=" + value));
    }
}

// Writes the script to session.txt in the folder and passes the lab words first, then "--script
// session.txt". An empty lab list passes no lab word, while {""} passes one empty argument;
// sessions_data tests these as separate cases.
ToolRun run_sim(const QString &folder, const QStringList &lab, const QString &script, bool transcript = false)
{
    put(folder + "/session.txt", script.toUtf8());
    QStringList arguments = lab;
    arguments << "--script" << "session.txt";
    if (transcript)
        arguments << "--transcript";
    // The script is named relative to the folder, which is handed to run_tool along with the
    // arguments.
    return run_tool(app_program("testsim"), arguments, folder);
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name without the suffix.
class TestTestsim : public QObject {
    Q_OBJECT

private slots:
    void blank_device_reports_every_fixed_key();
    void sessions_data();
    void sessions();
    void transcript_of_a_session();
    void save_that_fails_is_told();
    void broken_lab_starts_a_blank_device();
    void exchange_files_that_are_links_or_pipes();
    void console_takes_printable_ascii_only();
    void console_paste_is_capped();
    void console_says_what_a_paste_typed_data();
    void console_says_what_a_paste_typed();
    void console_tells_a_full_line_once();
    void task_text_data();
    void task_text();
};

// No lab and an empty script: the simulator must still write out.ini, byte for byte with CR LF
// ends, for a device nobody configured.
void TestTestsim::blank_device_reports_every_fixed_key()
{
    TempCurrentFolder folder;
    const ToolRun r = run_sim(folder.path(), {}, "");
    QCOMPARE(r.exit_code, 0);
    const QByteArray expected =
        "[general]\r\nhostname=Router\r\nenable_password=\r\nsecret_password=\r\nconsole_password=\r\nvty_password=\r\n"
        "vty_login=false\r\ne0_ip_address=\r\ne0_subnet_mask=\r\ne0_ip_address_and_subnet_mask=\r\n"
        "e0_shutdown_state=true\r\ne0_description=\r\ne0_cdp_enabled=true\r\ne0_nat_inside=false\r\n"
        "s0_ip_address=\r\ns0_subnet_mask=\r\ns0_ip_address_and_subnet_mask=\r\ns0_shutdown_state=true\r\n"
        "s0_description=\r\ns0_cdp_enabled=true\r\ns0_encap=HDLC\r\ns0_clock_rate=\r\ns0_nat_outide=false\r\n"
        "ip_nat_inside_source_static=\r\nrip_enabled=false\r\nigrp_enabled=false\r\nigrp_as_number=\r\n"
        "eigrp_enabled=false\r\neigrp_as_number=\r\n";
    QCOMPARE(contents(folder.path() + "/out.ini"), expected);

    // keys.json documents the same keys, order and blank values.
    const Report report = read_report(expected);
    QStringList documented;
    for (const QJsonValue v : Vocabulary().keys()) {
        const QJsonObject e = v.toObject();
        // Only fixed keys are compared; patterned keys such as host_ or rip_network_ have no place
        // on a blank device. An entry with no "blank" field reads as an empty string, so it must
        // be reported empty.
        if (!e.contains("pattern")) {
            documented << e.value("key").toString();
            QCOMPARE(report.value(e.value("key").toString()), e.value("blank").toString());
        }
    }
    QStringList reported;
    for (const auto &[key, value] : report.entries)
        reported << key;
    // Compares whole lists, so an extra, missing or reordered key fails here.
    QCOMPARE(reported, documented);
}

// Each row gives lab arguments, the typed session, key=value pairs that must be reported, and keys
// that must not appear at all.
void TestTestsim::sessions_data()
{
    QTest::addColumn<QStringList>("lab");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expected");  // key=value
    QTest::addColumn<QStringList>("absent");    // keys not reported

    QTest::newRow("names and passwords")
        << QStringList{}
        << to_config + "set name Edge-1\nset admin-password open-Sesame\nset admin-secret Hidden#9\n"
                       "access console\nset password c0ns\nexit\naccess terminal\nset password r3mote\nset login on\nend\n"
        << QStringList{"hostname=Edge-1", "enable_password=open-Sesame", "secret_password=Hidden#9", "console_password=c0ns",
                       "vty_password=r3mote", "vty_login=true"}
        << QStringList{};
    // The joined key is the address, one blank, then the mask; "set discovery off" turns CDP off,
    // and "up" leaves the interface not shut down.
    QTest::newRow("Ethernet address joined by one blank")
        << QStringList{}
        << to_config + "interface e0\nset address 192.0.2.65 255.255.255.192\nset description Office LAN, floor 2\n"
                       "set discovery off\nup\n"
        << QStringList{"e0_ip_address=192.0.2.65", "e0_subnet_mask=255.255.255.192",
                       "e0_ip_address_and_subnet_mask=192.0.2.65 255.255.255.192", "e0_shutdown_state=false",
                       "e0_description=Office LAN, floor 2", "e0_cdp_enabled=false", "s0_shutdown_state=true"}
        << QStringList{};
    // The static translation is reported as the inside and outside addresses joined by "_", and
    // the framing word as upper case: ppp becomes PPP.
    QTest::newRow("serial link and address translation")
        << QStringList{}
        << to_config + "interface s0\nset address 203.0.113.1 255.255.255.252\nset framing ppp\nset clock 64000\n"
                       "set translation outside\nup\nexit\ninterface e0\nset address 10.1.1.1 255.255.255.0\n"
                       "set translation inside\nexit\nset static-translation 10.1.1.20 203.0.113.5\n"
        << QStringList{"s0_ip_address_and_subnet_mask=203.0.113.1 255.255.255.252", "s0_encap=PPP", "s0_clock_rate=64000",
                       "s0_shutdown_state=false", "s0_nat_outide=true", "e0_nat_inside=true",
                       "ip_nat_inside_source_static=10.1.1.20_203.0.113.5"}
        << QStringList{};
    // Networks are numbered from 1 in the order they are added, per protocol, so two RIP networks
    // mean no rip_network_3, and one EIGRP network means no eigrp_network_2.
    QTest::newRow("three routing protocols")
        << QStringList{}
        << to_config + "routing rip\nadd network 192.0.2.0\nadd network 198.51.100.0\nexit\n"
                       "routing igrp 100\nadd network 10.0.0.0\nadd network 172.16.0.0\nexit\n"
                       "routing eigrp 64\nadd network 203.0.113.0\n"
        << QStringList{"rip_enabled=true", "rip_network_1=192.0.2.0", "rip_network_2=198.51.100.0", "igrp_enabled=true",
                       "igrp_as_number=100", "igrp_network_1=10.0.0.0", "igrp_network_2=172.16.0.0", "eigrp_enabled=true",
                       "eigrp_as_number=64", "eigrp_network_1=203.0.113.0"}
        << QStringList{"rip_network_3", "eigrp_network_2"};
    QTest::newRow("routing stopped and networks cleared")
        << QStringList{}
        << to_config + "routing rip\nadd network 192.0.2.0\nadd network 198.51.100.0\nclear network 192.0.2.0\nexit\n"
                       "routing igrp 100\nadd network 10.0.0.0\nexit\nclear routing igrp\n"
        << QStringList{"rip_network_1=198.51.100.0", "igrp_enabled=false", "igrp_as_number="}
        << QStringList{"rip_network_2", "igrp_network_1"};
    QTest::newRow("host table by lower-case name")
        << QStringList{}
        << to_config + "set host HostA1 192.0.2.11\nset host hostb2 192.0.2.22\nset host HOSTA1 192.0.2.12\n"
        << QStringList{"host_hosta1=192.0.2.12", "host_hostb2=192.0.2.22"}
        << QStringList{"host_HostA1"};
    // Abbreviated words are accepted: adm, conf, int, fr and cl stand for the full words, and the
    // framing is still reported in capitals.
    QTest::newRow("shortened words")
        << QStringList{} << "\nadm\nconf\nint s0\nset fr frame-relay\nset cl 56000\nup\n"
        << QStringList{"s0_encap=FRAME-RELAY", "s0_clock_rate=56000", "s0_shutdown_state=false"} << QStringList{};
    // Each clear restores the blank device's value, and "up" followed by "down" leaves the
    // interface shut down again.
    QTest::newRow("values cleared again")
        << QStringList{}
        << to_config + "set name Temp\nclear name\nset admin-password abc\nclear admin-password\n"
                       "interface e0\nset address 192.0.2.1 255.255.255.0\nclear address\nset description x\nclear description\n"
                       "set translation inside\nclear translation\nup\ndown\n"
        << QStringList{"hostname=Router", "enable_password=", "e0_ip_address=", "e0_ip_address_and_subnet_mask=",
                       "e0_description=", "e0_nat_inside=false", "e0_shutdown_state=true"}
        << QStringList{};
    QTest::newRow("lab basicip") << QStringList{"basicip"} << ""
                                 << QStringList{"hostname=Branch", "e0_ip_address_and_subnet_mask=192.0.2.1 255.255.255.0",
                                                "e0_shutdown_state=false", "s0_ip_address=198.51.100.1",
                                                "s0_subnet_mask=255.255.255.252", "s0_clock_rate=64000", "rip_enabled=false"}
                                 << QStringList{};
    QTest::newRow("lab basicip with RIP")
        << QStringList{"basicip"} << to_config + "routing rip\nadd network 192.0.2.0\n"
        << QStringList{"hostname=Branch", "rip_enabled=true", "rip_network_1=192.0.2.0"} << QStringList{};
    // Lab names match without regard to case; an unknown name, an empty argument or a path all
    // fall back to the blank device.
    QTest::newRow("lab name in capitals") << QStringList{"BasicIP"} << "" << QStringList{"hostname=Branch"} << QStringList{};
    QTest::newRow("unknown lab: blank device") << QStringList{"nosuchlab"} << "" << QStringList{"hostname=Router", "e0_ip_address="}
                                               << QStringList{};
    QTest::newRow("empty lab argument: blank device") << QStringList{""} << "" << QStringList{"hostname=Router"} << QStringList{};
    QTest::newRow("lab name that is a path: blank device") << QStringList{"../labs/basicip"} << ""
                                                           << QStringList{"hostname=Router"} << QStringList{};
    // Values include a subnet's own network and broadcast addresses, an octet of 300, a mask with
    // a gap, a loopback address, an unlisted clock rate, an unknown framing, and AS numbers 0 and
    // 70000; after each is refused the blank device's values remain.
    QTest::newRow("refused values change nothing")
        << QStringList{}
        << to_config + "set name 1st\nset name has blank\ninterface e0\nset address 192.0.2.0 255.255.255.0\n"
                       "set address 192.0.2.255 255.255.255.0\nset address 192.0.2.300 255.255.255.0\n"
                       "set address 192.0.2.9 255.0.255.0\nset address 127.0.0.1 255.0.0.0\nexit\ninterface s0\n"
                       "set clock 65000\nset framing x25\nexit\nrouting igrp 0\nrouting igrp 70000\n"
        << QStringList{"hostname=Router", "e0_ip_address=", "s0_clock_rate=", "s0_encap=HDLC", "igrp_enabled=false"}
        << QStringList{};
    QTest::newRow("overlapping subnets refused")
        << QStringList{"basicip"} << to_config + "interface s0\nset address 192.0.2.129 255.255.255.128\n"
        << QStringList{"s0_ip_address=198.51.100.1"} << QStringList{};
    // Without "admin" first, "configure" is refused and "set name" never reaches configuration
    // mode.
    QTest::newRow("configuration needs admin mode")
        << QStringList{} << "\nconfigure\nset name Nope\n" << QStringList{"hostname=Router"} << QStringList{};
    // After the wrong password the session stays at the user prompt, so the following "configure"
    // and "set name" lines are refused.
    QTest::newRow("wrong admin password keeps configuration out of reach")
        << QStringList{}
        << to_config + "set admin-secret Right1\nend\nexit\nadmin\nWrong1\nconfigure\nset name Nope\n"
        << QStringList{"hostname=Router", "secret_password=Right1"} << QStringList{};
    // With both a plain password and a secret set, admin asks for the secret, so Secret1 succeeds.
    QTest::newRow("the encrypted password is the one asked")
        << QStringList{}
        << to_config + "set admin-password plain1\nset admin-secret Secret1\nend\nexit\nadmin\nSecret1\nconfigure\nset name Yes\n"
        << QStringList{"hostname=Yes"} << QStringList{};
    // "end", "exit", "exit" leave admin mode and then end the session; the empty line then starts
    // the next session, which asks for the console password.
    const QString console_login = to_config + "access console\nset password c0ns\nset login on\nend\nexit\nexit\n\n";
    QTest::newRow("console login asks at the next session")
        << QStringList{} << console_login + "c0ns\nadmin\nconfigure\nset name In\n"
        << QStringList{"hostname=In", "console_password=c0ns"} << QStringList{};
    // The wrong password ends that session, so the lines after it never reach the device.
    QTest::newRow("wrong console password ends the session")
        << QStringList{} << console_login + "bad\nadmin\nconfigure\nset name Nope\n"
        << QStringList{"hostname=Router"} << QStringList{};
    QTest::newRow("description of 40 characters, the limit")
        << QStringList{} << to_config + "interface e0\nset description " + QString(40, 'd') + "\n"
        << QStringList{"e0_description=" + QString(40, 'd')} << QStringList{};
    QTest::newRow("description of 41 characters refused")
        << QStringList{} << to_config + "interface e0\nset description short\nset description " + QString(41, 'd') + "\n"
        << QStringList{"e0_description=short"} << QStringList{};
    // The longest accepted forms of each value, such as the 31-character translation pair, are
    // checked against the 59-character cap by check_against_vocabulary.
    QTest::newRow("longest values stay within 59 characters")
        << QStringList{}
        << to_config + "set name " + QString(24, 'n') + "\nset admin-secret " + QString(24, '!') +
               "\nset static-translation 255.255.255.254 255.255.255.253\nset host " + QString(24, 'h') +
               " 192.168.100.200\ninterface s0\nset address 223.255.255.254 255.255.255.252\n"
        << QStringList{"hostname=" + QString(24, 'n'), "s0_ip_address_and_subnet_mask=223.255.255.254 255.255.255.252",
                       "ip_nat_inside_source_static=255.255.255.254_255.255.255.253",
                       "host_" + QString(24, 'h') + "=192.168.100.200"}
        << QStringList{};
    // Each non-ASCII character is dropped as it is typed, so the rest of the word is kept:
    // "Réseau" becomes "Rseau".
    QTest::newRow("non-ASCII characters refused as they are typed")
        << QStringList{} << to_config + "set name R\u00e9seau\ninterface e0\nset description caf\u00e9\n"
        << QStringList{"hostname=Rseau", "e0_description=caf"} << QStringList{};
}

void TestTestsim::sessions()
{
    QFETCH(QStringList, lab);
    QFETCH(QString, script);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    TempCurrentFolder folder;
    const ToolRun r = run_sim(folder.path(), lab, script);
    QVERIFY2(r.exit_code == 0, qPrintable(r.err));
    const QByteArray bytes = contents(folder.path() + "/out.ini");
    // unreadable is the value contents() gives for a file it could not read, so an out.ini that
    // was never written fails here.
    QVERIFY(bytes != unreadable);
    const Report report = read_report(bytes);
    QVERIFY(report.well_formed);
    for (const QString &e : expected) {
        // The key is the part before the first "=", so a row like "igrp_as_number=" expects a
        // blank value.
        const QString key = e.section('=', 0, 0);
        // Joins the key back on so that a failed comparison shows which key differed.
        QCOMPARE(key + '=' + report.value(key), e);
        // The engine's own lookup, with its 60-character buffer, reads the same value.
        QCOMPARE(key + '=' + kerav::ini_value_in(bytes, "general", key, QString(), 60), e);
    }
    for (const QString &key : absent)
        QCOMPARE(report.value(key), QStringLiteral("<missing>"));
    // Runs the vocabulary check over every reported key, including those that this row does not
    // name.
    check_against_vocabulary(report);
}

// With --transcript the console text goes to standard output with CR LF line ends. The prompt
// follows the host name and mode, and after "sh?" the line keeps "sh", so the next line "ow hosts"
// completes it to "show hosts".
void TestTestsim::transcript_of_a_session()
{
    TempCurrentFolder folder;
    const ToolRun r = run_sim(folder.path(), {},
                              "\nadmin\nconf\nset name R2\nset admin-secret s3cret\nend\nexit\nadmin\nwrong\nadmin\ns3cret\n"
                              "sh?\now hosts\nsave\n",
                              true);
    QCOMPARE(r.exit_code, 0);
    const QString expected = QStringList{
        "Press Enter to Begin",
        "",
        "Router>admin",
        "Router#conf",
        "Router/config#set name R2",
        "R2/config#set admin-secret s3cret",
        "R2/config#end",
        "R2#exit",
        "R2>admin",
        "Password:",
        "% Wrong password.",
        "R2>admin",
        "Password:",
        "R2#sh?",
        "  " + QString("show").leftJustified(20) + " Show the device's state",
        "R2#show hosts",
        "The host table is empty.",
        "R2#save",
        "Settings saved.",
        "R2#",
    }.join("\r\n");
    // The transcript ends at the last prompt with no line end after it.
    QCOMPARE(r.out, expected);
    QCOMPARE(read_report(contents(folder.path() + "/out.ini")).value("secret_password"), QStringLiteral("s3cret"));
}

// A folder named out.ini makes the write fail; the simulator must say so in the console and exit
// with code 2.
void TestTestsim::save_that_fails_is_told()
{
    TempCurrentFolder folder;
    QVERIFY(QDir(folder.path()).mkdir("out.ini"));  // a folder where the file should go
    const ToolRun r = run_sim(folder.path(), {}, "\nadmin\nsave\n", true);
    QCOMPARE(r.exit_code, 2);
    QVERIFY2(r.out.contains("R2#save") == false && r.out.contains("Router#save\r\n% The settings could not be saved: "),
             qPrintable(r.out));
    // The folder is left in place and not replaced by a file.
    QVERIFY(QFileInfo(folder.path() + "/out.ini").isDir());
}

// Copies the program into a temporary folder so that a labs folder created beside it holds the lab
// this test needs.
void TestTestsim::broken_lab_starts_a_blank_device()
{
    QTemporaryDir app;
    QVERIFY(QFile::copy(app_program("testsim"), app.path() + "/testsim"));
    // Made executable by its owner so that run_tool can start the copy.
    QFile(app.path() + "/testsim").setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    put(app.path() + "/labs/broken.lab", "set name Half\nset clock 64000\n");
    TempCurrentFolder folder;
    put(folder.path() + "/session.txt", "");
    const ToolRun r = run_tool(app.path() + "/testsim", {"broken", "--script", "session.txt"}, folder.path());
    QCOMPARE(r.exit_code, 0);
    QVERIFY2(r.err.contains("lab: line 2: % Unknown word \"clock\""), qPrintable(r.err));
    // Nothing of the half-set lab is left.
    QCOMPARE(read_report(contents(folder.path() + "/out.ini")).value("hostname"), QStringLiteral("Router"));
}

// The task and the worked session come from plain files of the current folder only: a link (here
// to a named pipe, which would block the program before its window shows) or a pipe is not read.
void TestTestsim::exchange_files_that_are_links_or_pipes()
{
    // sim.txt is a link to a FIFO in another folder, and sim_showme.txt is a FIFO itself. An exit
    // code of 0 together with a written out.ini shows the run finished, as opening a FIFO to read
    // with no writer would block.
    TempCurrentFolder folder;
    QTemporaryDir elsewhere;
    const QByteArray pipe = QFile::encodeName(elsewhere.path() + "/pipe");
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
    QVERIFY(QFile::link(QString::fromLocal8Bit(pipe), folder.path() + "/sim.txt"));
    QCOMPARE(::mkfifo(QFile::encodeName(folder.path() + "/sim_showme.txt").constData(), 0600), 0);
    const ToolRun r = run_sim(folder.path(), {}, "\n");
    QCOMPARE(r.exit_code, 0);
    QVERIFY(QFileInfo(folder.path() + "/out.ini").isFile());
}

namespace {

// A console on a blank device, as the simulator's window has it.
struct ConsoleOnDevice {
    // Members are built in declaration order, so the device exists before the session that takes
    // it, and the session exists before the console.
    kerav::sim::Device device;
    kerav::sim::Session session{device};
    kerav::sim::Console console{session};
    // The line being typed, as the console shows it.
    QString shown_line() const { return console.document()->lastBlock().text(); }
};

} // namespace

// Only printable ASCII reaches the prompt: anything else is refused as it is typed, not at Enter.
void TestTestsim::console_takes_printable_ascii_only()
{
    // The first "\n" passes the greeting. é, the bell character and the zero-width space are each
    // dropped, leaving "admin", and on a blank device admin asks for no password.
    ConsoleOnDevice c;
    c.console.type_text(QStringLiteral("\n"));
    c.console.type_text(QStringLiteral("adm\u00e9in\u0007\u200b"));
    QCOMPARE(c.shown_line(), QStringLiteral("Router>admin"));
    c.console.press_enter();
    QCOMPARE(c.shown_line(), QStringLiteral("Router#"));
    c.console.type_text(QString(300, QLatin1Char('x')));
    // 300 letters are typed, but the line keeps only the first 240.
    QCOMPARE(c.shown_line(), QStringLiteral("Router#") + QString(240, QLatin1Char('x'))); // the longest line taken
}

// A paste (Ctrl+V) is typed up to a cap of 4096 characters: a large paste of random bytes
// (hundreds of "?" and line ends among them) does not type for minutes, and the console says what
// was left out.
void TestTestsim::console_paste_is_capped()
{
    // A fixed linear congruential sequence takes the top byte of each step, so the same 307200
    // bytes are pasted on every run. Latin-1 decoding makes them exactly 307200 characters, the
    // count the note must name.
    ConsoleOnDevice c;
    QByteArray junk(300 * 1024, Qt::Uninitialized);
    quint32 x = 12345;
    for (char &b : junk) {
        x = x * 1103515245u + 12345u;
        b = static_cast<char>(x >> 24);
    }
    const int cap = 4096;
    QApplication::clipboard()->setText(QString::fromLatin1(junk));
    const int before = c.console.document()->blockCount();
    QTest::keyClick(&c.console, Qt::Key_V, Qt::ControlModifier);
    const int lines = c.console.document()->blockCount() - before;
    // Only the first 4096 characters are typed, so only their line ends and question marks can
    // produce output lines.
    const int enters = static_cast<int>(junk.left(cap).count('\n'));
    const int helps = static_cast<int>(junk.left(cap).count('?'));
    // Allows up to 40 output lines for each line end or "?" plus 10 spare; a paste that was not
    // capped would add far more.
    QVERIFY2(lines < (enters + helps) * 40 + 10, qPrintable(QString::number(lines)));
    static const QRegularExpression note(QStringLiteral(
        "\n% Only \\d+ of the 307200 pasted characters were typed: .*a paste types at most 4096 characters.*\\.\n"));
    QVERIFY(note.match(c.console.toPlainText()).hasMatch());
    // After the paste and its note, the console is back at a fresh prompt.
    QVERIFY(c.shown_line().startsWith(c.session.prompt()));
}

namespace {

// The console's notes about its caps, however worded: each one in the pane.
QStringList cap_notes(const QString &pane)
{
    // Matches whole lines starting "% " with any of the three cap notes; globalMatch returns them
    // in pane order, so a test can count repeated notes.
    static const QRegularExpression note(QStringLiteral("^% (Only .* typed|The paste was not typed|A command line holds).*$"),
                                         QRegularExpression::MultilineOption);
    QStringList found;
    for (auto m = note.globalMatch(pane); m.hasNext();)
        found << m.next().captured(0);
    return found;
}

} // namespace

// A paste that a cap cuts says once, after it, how many of its characters were typed and which cap
// cut it; one that is typed whole says nothing. Characters count as the student sees them (an
// emoji is one), and the lines after a cut one are still typed.
void TestTestsim::console_says_what_a_paste_typed_data()
{
    QTest::addColumn<QString>("typed_before");
    QTest::addColumn<QString>("pasted");
    // Compared with the console's last line once the paste is done.
    QTest::addColumn<QString>("line_after");  // the prompt's line after the paste
    QTest::addColumn<QString>("note");        // empty: none

    const QString line_cap = QStringLiteral("a command line holds at most 240 characters");
    const QString paste_cap = QStringLiteral("a paste types at most 4096 characters");
    const QString refused = QStringLiteral("characters other than printable ASCII are refused");
    const QString x(10000, QLatin1Char('x'));
    // 4096 is 81 × 50 plus 46.
    QString lines;  // 100 lines of 49 letters: 81 of them and 46 letters are the first 4096 characters
    for (int i = 0; i < 100; ++i)
        lines += QString(49, QLatin1Char('a')) + QLatin1Char('\n');
    QString emoji;
    // Each emoji is two UTF-16 units in a QString but one character for the caps; 4095 of them
    // plus "ab" make 4097 characters.
    for (int i = 0; i < 4095; ++i)
        emoji += QString::fromUcs4(U"\U0001F600");

    // typed_before is typed after the greeting and before the paste.
    QTest::newRow("short, typed whole") << QString() << "admin\nconfigure\n" << "Router/config#" << QString();
    QTest::newRow("short, a character refused as typed") << QString() << "adm\u00e9in\n" << "Router#" << QString();
    QTest::newRow("one line over the line cap") << QString() << x << "Router>" + x.left(240)
                                                << "Only 240 of the 10000 pasted characters were typed: " + line_cap + ".";
    // "show " already fills 5 places, leaving room for 235 of the 300 pasted characters.
    QTest::newRow("onto a line begun at the keyboard") << "show " << x.left(300) << "Router>show " + x.left(235)
                                                      << "Only 235 of the 300 pasted characters were typed: " + line_cap + ".";
    QTest::newRow("onto a full line") << QString(240, QLatin1Char('q')) << "x" << "Router>" + QString(240, QLatin1Char('q'))
                                      << "The paste was not typed: " + line_cap + ".";
    // "show version\n" (13 characters), 240 of the 300 letters, "\n" and "admin\n" (6 characters)
    // make 260 of the 320; the later lines still run, so the prompt is Router#.
    QTest::newRow("a long line among others") << QString() << "show version\n" + x.left(300) + "\nadmin\n" << "Router#"
                                              << "Only 260 of the 320 pasted characters were typed: " + line_cap + ".";
    // The paste cap stops after 81 full lines and 46 letters of the 82nd.
    QTest::newRow("over the paste cap") << QString() << lines << "Router>" + QString(46, QLatin1Char('a'))
                                        << "Only 4096 of the 5000 pasted characters were typed: " + paste_cap + ".";
    // The first 4096 characters are all letters, so "\nadmin\n" is past the paste cap; the line
    // cap then keeps 240, and the note names both caps.
    QTest::newRow("over both caps") << QString() << x + "\nadmin\n" << "Router>" + x.left(240)
                                    << "Only 240 of the 10007 pasted characters were typed: " + line_cap + ", and " + paste_cap + ".";
    // Of 250 characters, é is refused, and "ab" plus 238 letters fill the line; the other 9
    // letters are cut by the line cap.
    QTest::newRow("refused characters in a cut line") << QString() << "ab\u00e9" + x.left(247) << "Router>ab" + x.left(238)
                                                      << "Only 240 of the 250 pasted characters were typed: " + line_cap +
                                                             ", and " + refused + ".";
    // Within the paste cap are the 4095 emoji, all refused, and "a"; "b" falls past it, so one
    // character is typed.
    QTest::newRow("emoji count once") << QString() << emoji + "ab" << "Router>a"
                                      << "Only 1 of the 4097 pasted characters was typed: " + paste_cap + ", and " + refused + ".";
}

void TestTestsim::console_says_what_a_paste_typed()
{
    QFETCH(QString, typed_before);
    QFETCH(QString, pasted);
    QFETCH(QString, line_after);
    QFETCH(QString, note);
    ConsoleOnDevice c;
    // The leading line end passes the greeting, so the paste lands at the Router> prompt.
    c.console.type_text(QStringLiteral("\n") + typed_before);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(&c.console, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(c.shown_line(), line_after);
    // Exactly one note or none; a repeated note would fail the comparison.
    QCOMPARE(cap_notes(c.console.toPlainText()), note.isEmpty() ? QStringList() : QStringList{"% " + note});
}

// A line typed at the keyboard that is full tells so at the first key it refuses, once for the
// line however many keys follow; a new line is told again. Completion (Tab) keeps to the cap too.
void TestTestsim::console_tells_a_full_line_once()
{
    const QString told = QStringLiteral("% A command line holds at most 240 characters.");
    ConsoleOnDevice c;
    c.console.type_text(QStringLiteral("\n"));
    QTest::keyClicks(&c.console, QString(240, QLatin1Char('x')));
    // Filling the line to 240 characters refuses nothing, so no note yet.
    QVERIFY(cap_notes(c.console.toPlainText()).isEmpty());  // full, but nothing refused yet
    QTest::keyClicks(&c.console, QStringLiteral("yyyyy"));
    QCOMPARE(cap_notes(c.console.toPlainText()), QStringList{told});
    QCOMPARE(c.shown_line(), "Router>" + QString(240, QLatin1Char('x')));
    QTest::keyClick(&c.console, Qt::Key_Backspace);
    // Backspace frees one place: the first z fills it, the second is refused without a second
    // note, because the note is told once per line.
    QTest::keyClicks(&c.console, QStringLiteral("zz"));
    QCOMPARE(cap_notes(c.console.toPlainText()), QStringList{told});
    QCOMPARE(c.shown_line(), "Router>" + QString(239, QLatin1Char('x')) + QLatin1Char('z'));

    // Return ends the full line, so the next line may be told again.
    QTest::keyClick(&c.console, Qt::Key_Return);
    // 4 + 234 + 2 make exactly 240 characters, a full line.
    const QString almost = QStringLiteral("show") + QString(234, QLatin1Char(' ')) + QStringLiteral("ve");
    QTest::keyClicks(&c.console, almost);
    QTest::keyClick(&c.console, Qt::Key_Tab);  // "version " would not fit
    QCOMPARE(c.shown_line(), "Router>" + almost);
    // Tab's completion is refused like a typed key, giving the second line its own note.
    QCOMPARE(cap_notes(c.console.toPlainText()), (QStringList{told, told}));
}

void TestTestsim::task_text_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");

    // Every spelling of the line break tag becomes a line end.
    QTest::newRow("line breaks in any spelling") << "One.<br>Two.<BR>Three.<br />Four." << "One.\nTwo.\nThree.\nFour.";
    // A CR LF inside the text becomes a blank, and a trailing one is dropped.
    QTest::newRow("file line ends are blanks") << "Set the name\r\nto R1.<br>Done.\r\n" << "Set the name to R1.\nDone.";
    QTest::newRow("entities") << "Router&gt;enable &amp; Router#&lt;cr&gt; &quot;x&quot;" << "Router>enable & Router#<cr> \"x\"";
    // Entities are decoded once only, so "&amp;lt;" becomes "&lt;", and tags other than the line
    // break stay as they are.
    QTest::newRow("other markup shown as it stands") << "<b>bold</b> &amp;lt;" << "<b>bold</b> &lt;";
}

void TestTestsim::task_text()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    QCOMPARE(kerav::sim::task_text(html), text);
}

// QTEST_MAIN gives a full application object when widgets are linked in, which the console tests
// need for their widgets and the clipboard.
QTEST_MAIN(TestTestsim)
#include "TestTestsim.moc"
