/*
 * Checks the VB-style helpers in vb:: against tables of inputs and expected results. They cover
 * number-to-text, reading a leading number, rounding to a 16-bit integer with its overflow error,
 * trimming, case, search, replace, date and time texts, and line ends.
 */
#include "rules/VbError.h"
#include "rules/VbText.h"

#include <QtTest>

using namespace kerav;

class TestVbText : public QObject {
    Q_OBJECT
private slots:
    // str puts a blank before a non-negative number and drops the zero before the point (0.5 is "
    // .5"), while cstr does neither. Both print 0.1 + 0.2 as 3 tenths, so binary noise never
    // reaches the text.
    void numbers_to_text_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("blank_prefixed");
        QTest::addColumn<QString>("plain");
        QTest::newRow("zero") << 0.0 << " 0" << "0";
        QTest::newRow("small") << 5.0 << " 5" << "5";
        QTest::newRow("negative") << -5.0 << "-5" << "-5";
        QTest::newRow("fraction") << 29.9 << " 29.9" << "29.9";
        QTest::newRow("whole double") << 30.0 << " 30" << "30";
        QTest::newRow("below one") << 0.5 << " .5" << "0.5";
        QTest::newRow("negative below one") << -0.25 << "-.25" << "-0.25";
        QTest::newRow("binary noise") << (0.1 + 0.2) << " .3" << "0.3";
        QTest::newRow("large") << 32767.0 << " 32767" << "32767";
    }
    void numbers_to_text()
    {
        QFETCH(double, value);
        QFETCH(QString, blank_prefixed);
        QFETCH(QString, plain);
        QCOMPARE(vb::str(value), blank_prefixed);
        QCOMPARE(vb::cstr(value), plain);
    }

    // val reads only a number at the very start. Leading blanks are passed over, but a tab is not,
    // and no number gives 0. A blank, line feed, second point, letter or non-ASCII digit after the
    // digits ends the number. "1 5" is 1 and "- 5" is 0, and "7east" is 7 because an e without
    // digits after it is no exponent.
    void leading_number_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("plain") << "45" << 45.0;
        QTest::newRow("blank first") << " 1" << 1.0;
        QTest::newRow("trailing text") << "30 minutes" << 30.0;
        QTest::newRow("fraction") << "2.5" << 2.5;
        QTest::newRow("sign") << "-12x" << -12.0;
        QTest::newRow("a blank inside ends it") << "1 5" << 1.0;
        QTest::newRow("a line feed inside ends it") << "4.72\n5" << 4.72;
        QTest::newRow("a blank after the sign") << "- 5" << 0.0;
        QTest::newRow("a tab is no blank") << "\t7" << 0.0;
        QTest::newRow("blanks after") << "12  " << 12.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("letter e without digits") << "7east" << 7.0;
        QTest::newRow("caption") << " 51 " << 51.0;
        QTest::newRow("non-ascii digit stops") << QString::fromUtf8("4\u0663") << 4.0;
    }
    void leading_number()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(vb::val(text), value);
    }

    // cint rounds an exact half to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2) and accepts
    // -32768 to 32767. 32767.5 rounds to 32768 and so overflows.
    void integer_rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("overflows");
        QTest::newRow("half down to even") << 2.5 << 2 << false;
        QTest::newRow("half up to even") << 3.5 << 4 << false;
        QTest::newRow("negative half") << -2.5 << -2 << false;
        QTest::newRow("below half") << 2.4999 << 2 << false;
        QTest::newRow("upper bound") << 32767.0 << 32767 << false;
        QTest::newRow("rounds over") << 32767.5 << 0 << true;
        QTest::newRow("lower bound") << -32768.0 << -32768 << false;
        QTest::newRow("below range") << -32769.0 << 0 << true;
        QTest::newRow("huge") << 1e10 << 0 << true;
    }
    void integer_rounding()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QFETCH(bool, overflows);
        // A row must either return its value or throw VbError; the QVERIFY2 on each path fails the
        // row that took the other one, and an overflow must carry error number 6.
        try {
            const int got = vb::cint(value);
            QVERIFY2(!overflows, "expected an overflow error");
            QCOMPARE(got, expected);
        } catch (const VbError &e) {
            QVERIFY2(overflows, "unexpected error");
            QCOMPARE(e.number, 6);
        }
    }

    // int_floor goes toward minus infinity (-2.1 to -3), not toward zero; to_integer keeps the
    // 16-bit range, taking -32768 but throwing on 32768.
    void floor_and_whole_checks()
    {
        QCOMPARE(vb::int_floor(2.9), 2.0);
        QCOMPARE(vb::int_floor(-2.1), -3.0);
        QCOMPARE(vb::to_integer(-32768), qint16(-32768));
        QVERIFY_THROWS_EXCEPTION(VbError, vb::to_integer(32768));
    }

    // The trims remove only blanks: tabs, CR and LF stay where they are.
    void trimming_and_case()
    {
        QCOMPARE(vb::trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
        QCOMPARE(vb::trim(QStringLiteral("\ta\t")), QStringLiteral("\ta\t")); // tabs stay
        QCOMPARE(vb::trim(QStringLiteral("\r\nx ")), QStringLiteral("\r\nx"));
        QCOMPARE(vb::ltrim(QStringLiteral("  x ")), QStringLiteral("x "));
        QCOMPARE(vb::rtrim(QStringLiteral("  x ")), QStringLiteral("  x"));
        // One character for one: the German sharp s keeps the length.
        QCOMPARE(vb::ucase(QString::fromUtf8("stra\u00dfe")).size(), 6);
        // ucase_ascii changes only ASCII letters, so the accented e stays lower case.
        QCOMPARE(vb::ucase_ascii(QString::fromUtf8("caf\u00e9 o'neil")), QString::fromUtf8("CAF\u00e9 O'NEIL"));
        QVERIFY(vb::same_text(QStringLiteral("Outlook"), QStringLiteral("OUTLOOK")));
        QCOMPARE(vb::instr_text(QStringLiteral("see http://x"), QStringLiteral("HTTP://")), 5);
        QCOMPARE(vb::instr_text(QStringLiteral("abc"), QStringLiteral("z")), 0);
        // The match ignores case, so both ".DAT" and ".dat" are replaced.
        QCOMPARE(vb::replace_text(QStringLiteral("a.DAT b.dat"), QStringLiteral(".dat"), QStringLiteral("/")), QStringLiteral("a/ b/"));
    }

    // The US locale gives month/day/year and a 12-hour time ending in PM, the German one
    // day.month.year with a 24-hour time; the long time must carry no time zone name.
    void date_and_time_texts()
    {
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QDateTime at(QDate(2026, 3, 7), QTime(14, 5, 9));
        QVERIFY(vb::general_date(at, us).startsWith(QStringLiteral("3/7/2026 2:05:09")));
        QCOMPARE(vb::short_date(at.date(), us), QStringLiteral("3/7/2026"));
        const QString t = vb::long_time(at.time(), us);
        QVERIFY2(t.startsWith(QStringLiteral("2:05:09")) && t.endsWith(QStringLiteral("PM")), qPrintable(t));
        QVERIFY2(!t.contains(QStringLiteral("UTC")) && !t.contains(QStringLiteral("GMT")), qPrintable(t));
        const QLocale de(QLocale::German, QLocale::Germany);
        QCOMPARE(vb::general_date(at, de), QStringLiteral("07.03.2026 14:05:09"));
    }

    void line_ends()
    {
        // A lone LF becomes CR LF, and an existing CR LF is not doubled.
        QCOMPARE(vb::to_crlf(QStringLiteral("a\nb\r\nc")), QStringLiteral("a\r\nb\r\nc"));
    }
};

QTEST_GUILESS_MAIN(TestVbText)
#include "TestVbText.moc"
