// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramRun.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The program as its users run it: the built binary, its exit code and
// what it writes.
class CommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void badArgumentsShowUsageAndFail_data();
    void badArgumentsShowUsageAndFail();
    void helpShowsUsageAndSucceeds();
    void textSheetShowsPrintedOddsBesideTheTrueOnes();
    void jsonSheetCarriesTheExactFigures();
    void csvSheetHasAHeaderRowPerTable();
    void figuresKeepTheirDecimalPointInAnyLocale_data();
    void figuresKeepTheirDecimalPointInAnyLocale();
    void simulationOnTheRealClockCountsEverySpin();
    void fixedClockRepeatsTheSameSpins();
    void simulationExpectsForTheJackpotsItStoodAt();
};

namespace {

ProgramRun runTool(const QStringList &arguments,
                   const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    return ProgramRun::of(QStringLiteral(ODDS_TOOL), arguments, {}, environment);
}

QJsonObject jsonOf(const ProgramRun &run)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.output.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("not JSON: %s", qPrintable(error.errorString()));
    return document.object();
}

QJsonArray rowsOf(const QJsonObject &report, const char *table)
{
    return report[QLatin1String("tables")][QLatin1String(table)][QLatin1String("rows")].toArray();
}

// The first row whose first column holds the given text.
QJsonObject rowNamed(const QJsonArray &rows, const char *column, const char *name)
{
    for (const auto &row : rows) {
        if (row[QLatin1String(column)].toString() == QLatin1String(name))
            return row.toObject();
    }
    return {};
}

} // namespace

void CommandLineTest::badArgumentsShowUsageAndFail_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << "Unknown option 'frobnicate'";
    QTest::newRow("stray word") << QStringList{"sheet"} << "unexpected argument 'sheet'";
    QTest::newRow("unknown format") << QStringList{"--format", "xml"} << "unknown format 'xml'";
    QTest::newRow("jackpot above 16 bits") << QStringList{"--jackpot", "32768"}
                                           << "jackpot must be a whole number from 0 to 32767";
    QTest::newRow("negative jackpot") << QStringList{"--jackpot", "-1"}
                                      << "jackpot must be a whole number from 0 to 32767";
    QTest::newRow("bet 4") << QStringList{"--bet", "4"} << "bet must be 1, 2 or 3";
    QTest::newRow("bet 0") << QStringList{"--bet", "0"} << "bet must be 1, 2 or 3";
    QTest::newRow("no spins") << QStringList{"--simulate", "0"} << "number of spins";
    QTest::newRow("spins not a number") << QStringList{"--simulate", "lots"} << "number of spins";
    QTest::newRow("spins missing") << QStringList{"--simulate"} << "Missing value after '--simulate'";
    QTest::newRow("seed without a simulation") << QStringList{"--seed", "7"} << "add --simulate N";
    QTest::newRow("negative seed") << QStringList{"--simulate", "10", "--seed", "-5"}
                                   << "seed must be a whole number";
    QTest::newRow("clock past midnight") << QStringList{"--simulate", "10", "--fixed-clock", "86400"}
                                         << "fixed clock must be seconds since midnight";
}

void CommandLineTest::badArgumentsShowUsageAndFail()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const ProgramRun run = runTool(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.output.isEmpty(), qPrintable(run.output));
    QVERIFY2(run.errors.startsWith(QStringLiteral("quorvels-odds: ")), qPrintable(run.errors));
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
    QVERIFY2(run.errors.contains(QStringLiteral("Usage: ")), qPrintable(run.errors));
    QVERIFY(run.errors.contains(QStringLiteral("--simulate <N>")));
}

void CommandLineTest::helpShowsUsageAndSucceeds()
{
    const ProgramRun run = runTool({QStringLiteral("--help")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.output.contains(QStringLiteral("Usage: ")));
    QVERIFY(run.output.contains(QStringLiteral("--format <text|csv|json>")));
    QVERIFY(run.errors.isEmpty());
}

void CommandLineTest::textSheetShowsPrintedOddsBesideTheTrueOnes()
{
    const ProgramRun run = runTool({});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.output.split(QLatin1Char('\n'));
    const auto lineOf = [&lines](const QString &start) {
        for (const QString &line : lines) {
            if (line.trimmed().startsWith(start))
                return line.simplified();
        }
        return QString();
    };
    QCOMPARE(lineOf(QStringLiteral("Triple Grunos")),
             QStringLiteral("Triple Grunos jackpot 1 1/2744 0.00036443 1:2744 1:3325"));
    QCOMPARE(lineOf(QStringLiteral("Two Grunos")),
             QStringLiteral("Two Grunos 25 x bet 42 39/2744 0.01421283 1:70.36 1:75"));
    QVERIFY(run.output.contains(QStringLiteral("Printed (About)")));
    QVERIFY(lineOf(QStringLiteral("Hit frequency")).contains(QStringLiteral("1587/21952")));
}

void CommandLineTest::jsonSheetCarriesTheExactFigures()
{
    const ProgramRun run = runTool({"--format", "json", "--jackpot", "1000"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject report = jsonOf(run);

    const QJsonObject twoGrunos = rowNamed(rowsOf(report, "results"), "result", "Two Grunos");
    QCOMPARE(twoGrunos[QLatin1String("probability")].toString(), QStringLiteral("39/2744"));
    QCOMPARE(twoGrunos[QLatin1String("stop_combinations")].toInt(), 42);
    QCOMPARE(twoGrunos[QLatin1String("printed_odds_one_in")].toInt(), 75);
    QVERIFY(rowNamed(rowsOf(report, "results"), "result", "Loss")[QLatin1String("printed_odds_one_in")]
                .isNull());

    // Bet 1 at jackpot 1000: 2589/5488 + 1000/2744 = 4589/5488.
    const QJsonArray bets = rowsOf(report, "bets");
    QCOMPARE(bets.size(), 3);
    QCOMPARE(bets[0][QLatin1String("jackpot")].toInt(), 1000);
    QCOMPARE(bets[0][QLatin1String("expected_change")].toString(), QStringLiteral("4589/5488"));
    QVERIFY(std::abs(bets[0][QLatin1String("expected_change_decimal")].toDouble() - 4589 / 5488.0)
            < 1e-11);
    QCOMPARE(bets[0][QLatin1String("return_to_player")].toString(), QStringLiteral("10077/5488"));
}

void CommandLineTest::csvSheetHasAHeaderRowPerTable()
{
    const ProgramRun run = runTool({"--format", "csv", "--bet", "3"});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.output.split(QLatin1Char('\n'));
    const auto rowsAfter = [&lines](const QString &tableLine) {
        QStringList rows;
        for (qsizetype i = lines.indexOf(tableLine) + 1; i > 0 && i < lines.size() && !lines[i].isEmpty(); ++i)
            rows << lines[i];
        return rows;
    };
    const QStringList results =
        rowsAfter(QStringLiteral("# results: Chance of each result on one spin"));
    QCOMPARE(results.size(), 10); // header, eight results, all
    QCOMPARE(results[0], QStringLiteral("result,pays,stop_combinations,probability,"
                                        "probability_decimal,odds_one_in,printed_odds_one_in"));
    QCOMPARE(results[2], QStringLiteral("Triple Dovos,40 x bet,8,27/21952,0.00122995626822,"
                                        "813.037037037,421"));
    const QStringList bets =
        rowsAfter(QStringLiteral("# bets: Credits per spin, with the jackpot at 50"));
    QCOMPARE(bets.size(), 2);
    QVERIFY2(bets[1].startsWith(QStringLiteral("3,50,7767/5488,")), qPrintable(bets[1]));
}

void CommandLineTest::figuresKeepTheirDecimalPointInAnyLocale_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("locale");
    // A desktop in German writes 0,5 for a half; the figures must keep their
    // point, or the JSON stops being JSON and the CSV splits numbers in two.
    QTest::newRow("German") << "LC_ALL" << "de_DE.UTF-8";
    // A locale that is not UTF-8, where Qt would warn as it switches away.
    QTest::newRow("C") << "LANG" << "C";
}

// The same figures, and nothing on standard error, whatever the locale.
void CommandLineTest::figuresKeepTheirDecimalPointInAnyLocale()
{
    QFETCH(QString, variable);
    QFETCH(QString, locale);
    QTemporaryDir locales;
    QVERIFY(locales.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *other : {"LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LANG"})
        environment.remove(QString::fromLatin1(other));
    if (locale.endsWith(QStringLiteral(".UTF-8"))) {
        const QString built = locales.filePath(locale);
        QProcess::execute(QStringLiteral("localedef"),
                          {"-i", locale.section(QLatin1Char('.'), 0, 0), "-f", "UTF-8", built});
        QVERIFY2(QFileInfo(built).isDir(), qPrintable("localedef could not build " + locale + " (package locales)"));
        environment.insert(QStringLiteral("LOCPATH"), locales.path());
    }
    environment.insert(variable, locale);

    const ProgramRun json = runTool({"--format", "json"}, environment);
    QVERIFY2(json.errors.isEmpty(), qPrintable(json.report()));
    const QJsonObject dovos = rowNamed(rowsOf(jsonOf(json), "results"), "result", "Triple Dovos");
    QCOMPARE(dovos[QLatin1String("probability_decimal")].toDouble(), 0.00122995626822);

    const ProgramRun csv = runTool({"--format", "csv"}, environment);
    QVERIFY2(csv.output.contains(QStringLiteral("\nTriple Dovos,40 x bet,8,27/21952,0.00122995626822,"
                                                "813.037037037,421\n")),
             qPrintable(csv.output));

    const ProgramRun text = runTool({"--simulate", "10", "--seed", "1", "--fixed-clock", "45000.5"},
                                    environment);
    QVERIFY2(text.errors.isEmpty(), qPrintable(text.report()));
    QVERIFY2(text.output.contains(QStringLiteral("fixed at 45000.500 s after midnight")),
             qPrintable(text.output));
    QVERIFY2(text.output.contains(QStringLiteral("Return to player (%)")), qPrintable(text.output));
}

// The game's real path: the local time of day reseeds every draw.
void CommandLineTest::simulationOnTheRealClockCountsEverySpin()
{
    const ProgramRun run = runTool({"--simulate", "20000", "--seed", "7", "--format", "json"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors)); // no progress bar off a terminal
    const QJsonObject report = jsonOf(run);
    int total = 0;
    for (const auto &row : rowsOf(report, "results"))
        total += row[QLatin1String("observed")].toInt();
    QCOMPARE(total, 20000);
    const QJsonArray runRows = rowsOf(report, "run");
    QCOMPARE(rowNamed(runRows, "figure", "Seed")[QLatin1String("value")].toString(),
             QStringLiteral("7"));
    QCOMPARE(rowNamed(runRows, "figure", "Clock")[QLatin1String("value")].toString(),
             QStringLiteral("the local time of day"));
    QVERIFY(rowNamed(runRows, "figure", "Spins per second")[QLatin1String("value")].toDouble() > 0);
}

void CommandLineTest::fixedClockRepeatsTheSameSpins()
{
    const QStringList arguments{"--simulate", "5000", "--seed", "99", "--fixed-clock", "45000.5",
                                "--format", "json"};
    const QJsonObject first = jsonOf(runTool(arguments));
    const QJsonObject second = jsonOf(runTool(arguments));
    QVERIFY(!rowsOf(first, "results").isEmpty());
    QCOMPARE(rowsOf(first, "results"), rowsOf(second, "results"));
    QCOMPARE(rowsOf(first, "symbols"), rowsOf(second, "symbols"));
    QCOMPARE(rowsOf(first, "credits"), rowsOf(second, "credits"));

    QStringList otherSeed = arguments;
    otherSeed[3] = QStringLiteral("100");
    QVERIFY(rowsOf(first, "symbols") != rowsOf(jsonOf(runTool(otherSeed)), "symbols"));
}

// 1000 spins from a jackpot of 0 stand at 0, 10, ..., 9990: on average
// 4995, so the exact mean change at bet 1 is 2589/5488 + 4995/2744.
void CommandLineTest::simulationExpectsForTheJackpotsItStoodAt()
{
    const ProgramRun run = runTool({"--simulate", "1000", "--jackpot", "0", "--seed", "1",
                                    "--fixed-clock", "0", "--format", "json"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject report = jsonOf(run);
    const QJsonArray credits = rowsOf(report, "credits");
    QVERIFY(std::abs(rowNamed(credits, "figure", "Mean change")[QLatin1String("exact")].toDouble()
                     - (2589 / 5488.0 + 4995 / 2744.0))
            < 1e-9);
    QVERIFY(std::abs(rowNamed(credits, "figure", "Mean change without the jackpot")
                         [QLatin1String("exact")].toDouble()
                     - 2589 / 5488.0)
            < 1e-9);
    QCOMPARE(rowNamed(rowsOf(report, "run"), "figure", "Jackpot at the end")[QLatin1String("value")]
                 .toInt(),
             10000);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
