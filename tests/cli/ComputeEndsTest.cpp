/*
 * Runs lifts with a destination through the JSON result line and the CSV table and checks which
 * end of the lift governs. The JSON tests build an Assessment in memory, have it written as a line
 * and parse that line back. The table test hands CSV text to ComputeTaskTable and compares what it
 * puts in out and err. Both use the lift O1, so the same indexes, 1.4382 and 1.5448, turn up in
 * both.
 */
#include "cli/ComputeCommand.h"
#include "document/Assessment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Parsing the line back lets the tests look values up by key, whatever their order. Text that is
// not JSON gives an empty object, where a missing number reads as 0 and fails the comparisons
// below.
QJsonObject Result(const Assessment& a)
{
    const std::string line = AssessmentResultLine(QStringLiteral("x.arven"), a);
    return QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
}

Assessment Lift(AssessmentTask task, bool model1991 = true)
{
    Assessment a;
    a.model1991 = model1991;
    a.task = task;
    return a;
}

struct EndsCase {
    const char* name;
    AssessmentTask task;
    // Indexes rounded to four decimals, so the tests compare within 5e-5, half a unit of the last
    // digit.
    double originLi, destinationLi;
    const char* governs;
};

// The three worked cases with significant control (2/min is 3, 3/min 4, 5/min 6; <= 8 h is 0,
// <= 1 h 2).
const EndsCase Cases[] = {
    { "O1",
        { 9.0909f, 50.8f, 111.76f, 93.98f, 30, 6, 2, 0,
            { LiftDestination { 50.8f, 17.78f, 30 }, true } },
        1.4382, 1.5448, "destination" },
    { "O2", { 9, 30, 80, 70, 0, 4, 2, 1, { LiftDestination { 45, 150, 90 }, true } }, 0.6126,
        1.6403, "destination" },
    { "O3", { 11, 45, 15, 125, 0, 3, 0, 1, { LiftDestination { 30, 140, 60 }, true } }, 1.9862,
        1.5858, "origin" },
};

TEST(ComputeEnds, TheJsonLineAddsTheDestinationAndTheGoverningEnd)
{
    for (const EndsCase& c : Cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject r = Result(Lift(c.task));
        EXPECT_NEAR(r[QStringLiteral("lifting_index")].toDouble(), c.originLi, 5e-5);
        const QJsonObject d = r[QStringLiteral("destination")].toObject();
        EXPECT_NEAR(d[QStringLiteral("lifting_index")].toDouble(), c.destinationLi, 5e-5);
        EXPECT_TRUE(d[QStringLiteral("used")].toBool());
        EXPECT_EQ(d[QStringLiteral("multipliers")].toObject().size(), 6);
        EXPECT_TRUE(d[QStringLiteral("findings")].isArray());
        EXPECT_EQ(r[QStringLiteral("governing")].toString(), QLatin1String(c.governs));
        EXPECT_NEAR(r[QStringLiteral("governing_lifting_index")].toDouble(),
            std::max(c.originLi, c.destinationLi), 5e-5);
        EXPECT_TRUE(r[QStringLiteral("task")].toObject()[QStringLiteral("destination")].isObject());

        AssessmentTask off = c.task;
        // The destination stays in the task, but without significant control it no longer counts:
        // O2 falls from a governing 1.6403 to the origin's 0.6126.
        off.ends.SignificantControl = false;
        const QJsonObject o = Result(Lift(off));
        EXPECT_EQ(o[QStringLiteral("governing")].toString(), QStringLiteral("origin"));
        EXPECT_NEAR(o[QStringLiteral("governing_lifting_index")].toDouble(), c.originLi, 5e-5);

        // Control is still on here, so the 1981 model alone puts the destination out of use. The
        // default of true makes a missing "used" fail the check instead of passing as false.
        const QJsonObject old = Result(Lift(c.task, false));
        EXPECT_FALSE(
            old[QStringLiteral("destination")].toObject()[QStringLiteral("used")].toBool(true));
        EXPECT_EQ(old[QStringLiteral("governing")].toString(), QStringLiteral("origin"));
    }
}

TEST(ComputeEnds, ATaskWithoutADestinationKeepsItsLine)
{
    AssessmentTask controlOnly = Cases[0].task;
    // Control stays on, which shows that the extra keys depend on the destination being there and
    // not on the switch.
    controlOnly.ends.Destination.reset();
    const QJsonObject r = Result(Lift(controlOnly));
    EXPECT_NEAR(r[QStringLiteral("lifting_index")].toDouble(), 1.4382, 5e-5);
    for (const char* key : { "destination", "governing", "governing_lifting_index" })
        EXPECT_FALSE(r.contains(QLatin1String(key))) << key;
}

TEST(ComputeEnds, TheTravelFindingStandsAtBothEnds)
{
    AssessmentTask task = Cases[0].task;
    // The heights 111.76 and 17.78 cm give a travel of 93.98 cm, so a D of 80 contradicts them.
    task.dCm = 80;
    const QJsonObject r = Result(Lift(task));
    const auto codes = [](const QJsonObject& o) {
        QStringList list;
        for (const QJsonValue& f : o[QStringLiteral("findings")].toArray())
            list << f.toObject()[QStringLiteral("code")].toString();
        return list;
    };
    EXPECT_TRUE(codes(r).contains(QStringLiteral("D_ENDS_MISMATCH")));
    EXPECT_TRUE(codes(r[QStringLiteral("destination")].toObject())
                    .contains(QStringLiteral("D_ENDS_MISMATCH")));
}

TEST(ComputeEnds, TheTableTakesTheDestinationColumns)
{
    std::string out, err;
    const bool ok = ComputeTaskTable(QStringLiteral("t.csv"),
        "name,load_kg,h_cm,v_cm,d_cm,a_deg,frequency,duration,coupling,h_dest_cm,v_dest_cm,"
        "a_dest_deg,significant_control\n"
        "O1,9.0909,50.8,111.76,93.98,30,5,<= 1,good,50.8,17.78,30,yes\n"
        "O1 off,9.0909,50.8,111.76,93.98,30,5,<= 1,good,50.8,17.78,30,no\n"
        "V only,9.0909,50.8,111.76,93.98,30,5,<= 1,good,,17.78,,yes\n"
        "none,9.0909,50.8,111.76,93.98,30,5,<= 1,good,,,,yes\n"
        "bad,9,50,110,90,30,5,<= 1,good,50,x,30,yes\n"
        "bad switch,9,50,110,90,30,5,<= 1,good,50,20,30,true\n",
        out, err);
    EXPECT_FALSE(ok);
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> v;
        size_t start = 0;
        for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
            v.push_back(out.substr(start, end - start));
        return v;
    }();
    ASSERT_EQ(lines.size(), 5u) << out;
    EXPECT_TRUE(lines[0].ends_with(
        ",limit_kg,lifting_index,dest_limit_kg,dest_lifting_index,governing,verdict,findings"));
    // O1 with control: RWL 6.3209, LI 1.4382 at the origin; 5.8848, 1.5448 at the destination.
    EXPECT_TRUE(lines[1].ends_with(",6.3208694,1.4382358,5.884805,1.5448091,destination,above_1,LI_ABOVE_1;destination:LI_ABOVE_1"))
        << lines[1];
    // With control off the destination's figures are still printed, but the origin governs.
    EXPECT_TRUE(lines[2].ends_with(",6.3208694,1.4382358,5.884805,1.5448091,origin,above_1,LI_ABOVE_1;destination:LI_ABOVE_1")) << lines[2];
    // The input cells of the two rows differ, so the comparison starts after the five characters
    // ",yes,", where the computed columns begin.
    EXPECT_EQ(lines[3].substr(lines[3].find(",yes,") + 5),
        lines[1].substr(lines[1].find(",yes,") + 5))
        << "the destination's H and A are the origin's where their cells are empty";
    // With no destination cell filled, both destination figures are empty and the origin governs,
    // although control is yes.
    EXPECT_TRUE(lines[4].ends_with(",,,origin,above_1,LI_ABOVE_1")) << lines[4];
    EXPECT_EQ(err,
        "t.csv: line 6, column 11 (v_dest_cm): \"x\" is not a number\n"
        "t.csv: line 7, column 13 (significant_control): \"true\" is not one of no, yes\n");

    // A table without those columns gives what it always gave, and the verdict.
    std::string plain, none;
    ASSERT_TRUE(ComputeTaskTable(
        QStringLiteral("p.csv"), "h_cm,significant_control\n50,yes\n", plain, none));
    // Columns not given take the defaults: load 0, V 75, D 25, A 0, one lift a minute. The limit
    // is 23 kg x 25/50 x 0.88 = 10.12, and a load of 0 gives index 0.
    EXPECT_EQ(plain,
        "h_cm,significant_control,HM,VM,DM,AM,FM,CM,limit_kg,lifting_index,verdict,findings\n"
        "50,yes,0.5,1,1,1,0.88,1,10.12,0,nominal,\n");
}

} // namespace
