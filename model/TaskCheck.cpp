/*
 * Checks a lifting task against its guideline and puts the outcome into sentences. CheckTask
 * recomputes a copy of the task, wraps it in a Words object that formats the numbers, and runs
 * location, frequency and load checks that append findings. It then names the smallest multiplier
 * and, for an overloaded task, solves for the input that would bring the load back under the
 * limit, by inverting each formula and recomputing. Words and Reach hold references into that
 * copy, so they must not outlive it. CheckEnds repeats this for each end in use and puts the
 * governing end first.
 */
#include "TaskCheck.h"

#include "Decimal.h"
#include "FloatConv.h"
#include "Multipliers.h"
#include "Translate.h"
#include "Units.h"
#include "Verdict.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {


// The ranges each guideline was made for (cm, degrees). The 1981 guideline bounds the travel by
// 200 cm - V instead of a constant.
using GuidelineRange = EquationRange1991;
// The last two zeros are not limits: under 1981 the travel bound is worked out from V and the
// angle is not checked, so dMax and aMax of this range are not read.
constexpr GuidelineRange Range1981 { 15, 80, 175, 25, 0, 0 };
constexpr double TopOfLift1981 = 200; // cm

// A number as short as it reads: at most `decimals` decimals, trailing zeros dropped.
std::string Short(double value, int decimals, std::string_view separator)
{
    std::string text = FormatFixed(value, 0, decimals, separator);
    const size_t point = text.rfind(separator);
    // Zeros are stripped only behind a separator, so 100 keeps its own, while 63.50 becomes 63.5
    // and 25.00 loses the separator as well. An infinity or NaN is left as formatted.
    if (point != std::string::npos && decimals > 0 && std::isfinite(value)) {
        while (text.size() > point + separator.size() && text.back() == '0')
            text.pop_back();
        if (text.size() == point + separator.size())
            text.erase(point);
    }
    if (text == "-0")
        text = "0";
    return text;
}

// Like Short, with as many more decimals as it takes not to read as the reference value
// (63.004 beside 63 reads "63.004", not "63").
std::string Distinct(double value, double reference, std::string_view separator)
{
    // A value equal to its reference returns on the first pass, which is how the one-argument
    // length and angle get plain text. 63.0000001 beside 63 still reads alike at five decimals and
    // ends with the cap of six.
    for (int decimals = 2; decimals < 6; ++decimals) {
        std::string text = Short(value, decimals, separator);
        if (value == reference || text != Short(reference, decimals, separator))
            return text;
    }
    return Short(value, 6, separator);
}

template <size_t N> std::string Label(const std::array<std::string_view, N>& labels, int32_t index)
{
    return index >= 0 && size_t(index) < N ? std::string(labels[size_t(index)]) : std::string("?");
}

// A sentence of the task check in the language in force, its values put in.
std::string Say(const char* text, std::initializer_list<std::string_view> args = {})
{
    return FormatText(Tr("TaskCheck", text), args);
}

// Returns the untranslated text. FindLimiting hands its data() to Tr as a C string, so each result
// has to be a whole literal that ends in a null.
std::string_view CouplingName(int32_t index)
{
    switch (index) {
    case 1:
        return QT_TRANSLATE_NOOP("TaskCheck", "Fair");
    case 2:
        return QT_TRANSLATE_NOOP("TaskCheck", "Poor");
    default:
        return QT_TRANSLATE_NOOP("TaskCheck", "Good");
    }
}

// Turns values into the user's words: units, separator, guideline.
class Words {
public:
    // The task and the separator are borrowed, not copied, and must outlive this object. The units
    // come from the metric argument; the task's own MetricUnits is not consulted.
    Words(const TLiftTask& task, bool metric, std::string_view separator)
        : m_task(task)
        , m_metric(metric)
        , m_separator(separator)
    {
    }

    bool revised() const { return m_task.Model1991; }
    const TLiftTask& task() const { return m_task; }

    std::string length(double cm, double reference) const
    {
        return Distinct(inUnits(cm), inUnits(reference), m_separator) + lengthUnit();
    }
    std::string length(double cm) const { return length(cm, cm); }
    std::string lengthUnit() const { return m_metric ? " cm" : " in"; }
    double inUnits(double cm) const { return m_metric ? cm : cm / CmPerInch; }
    double loadInUnits(double kg) const { return m_metric ? kg : kg * LbPerKg; }
    std::string loadUnit() const { return m_metric ? " kg" : " lb"; }

    std::string load(double kg) const { return LoadText(kg, m_metric, m_separator); }
    std::string limitLoad(double kg) const { return LimitText(kg, m_metric, m_separator); }
    // One decimal, below the value: a load this heavy is within the limit.
    // In imperial units lb first and kg beside, each rounded below its own value.
    std::string loadBelow(double kg) const
    {
        const auto below = [this](double value) {
            // 20.24 gives 20.2. Exactly 20 gives 20.0, which is not below the limit, so a further
            // tenth comes off and the text reads 19.9.
            double tenths = std::floor(value * 10.0);
            if (tenths / 10.0 >= value)
                tenths -= 1.0;
            return FormatFixed(tenths / 10.0, 0, 1, m_separator);
        };
        if (m_metric)
            return below(kg) + " kg";
        return below(kg * LbPerKg) + " lb (" + below(kg) + " kg)";
    }
    std::string angle(double degrees, double reference) const
    {
        return Distinct(degrees, reference, m_separator) + " deg";
    }
    std::string angle(double degrees) const { return angle(degrees, degrees); }
    std::string multiplier(double value) const { return FormatFixed(value, 0, 2, m_separator); }
    // A lifting index at two decimals, or more where two would read as the threshold
    // it is compared with (1.001 is not "1.00").
    std::string index(double value, double threshold) const
    {
        int decimals = 2;
        while (decimals < 6 && value != threshold
            && FormatFixed(value, 0, decimals, m_separator)
                == FormatFixed(threshold, 0, decimals, m_separator))
            ++decimals;
        return FormatFixed(value, 0, decimals, m_separator);
    }
    std::string number(double value, int decimals) const
    {
        return Short(value, decimals, m_separator);
    }

    std::string limitName() const { return revised() ? Say(QT_TRANSLATE_NOOP("TaskCheck", "RWL")) : Say(QT_TRANSLATE_NOOP("TaskCheck", "AL")); }
    std::string frequency() const
    {
        const std::string label = Label(FrequencyLabels, m_task.FrequencyIndex);
        return label == "1" ? Say(QT_TRANSLATE_NOOP("TaskCheck", "%1 lift/min"), { label }) : Say(QT_TRANSLATE_NOOP("TaskCheck", "%1 lifts/min"), { label });
    }
    std::string duration() const
    {
        const std::string label = Label(DurationLabels, m_task.DurationIndex);
        return label.ends_with(" 1") ? Say(QT_TRANSLATE_NOOP("TaskCheck", "%1 hour"), { label }) : Say(QT_TRANSLATE_NOOP("TaskCheck", "%1 hours"), { label });
    }

private:
    const TLiftTask& m_task;
    bool m_metric;
    std::string_view m_separator;
};

// Findings keep the order in which they are added, and mostSevere takes the first among equals, so
// the order of the checks decides which one leads.
void Add(TaskCheck& check, std::string_view code, FindingSeverity severity, std::string message)
{
    check.findings.push_back({ code, severity, std::move(message) });
}

// "beyond 63 cm (H = 70 cm)".
std::string Beyond(
    const Words& w, std::string_view name, double value, double threshold, bool angle = false)
{
    const std::string limit = angle ? Say(QT_TRANSLATE_NOOP("TaskCheck", "%1 degrees"), { w.number(threshold, 2) }) : w.length(threshold);
    // The threshold serves as reference, so a value just past it shows the decimals that tell them
    // apart: 135.001 against 135 is not cut to 135.
    const std::string input = angle ? w.angle(value, threshold) : w.length(value, threshold);
    return Say(QT_TRANSLATE_NOOP("TaskCheck", "Beyond %1 (%2 = %3)"), { limit, name, input });
}

std::string ForReference(const Words& w, std::string_view multiplier, double value)
{
    // With the cut-offs on, the record holds 0, so the 1991 callers pass the multiplier of the
    // uncut copy. The text starts in lower case because it closes a longer sentence.
    if (w.task().CutOffs && w.revised())
        return Say(QT_TRANSLATE_NOOP("TaskCheck", "the cut-offs are applied; the formula as written would give %1 = %2, for reference only."), { multiplier, w.multiplier(value) });
    return Say(QT_TRANSLATE_NOOP("TaskCheck", "the computed %1 (%2) is shown for reference only."), { multiplier, w.multiplier(value) });
}

// `written` is the task computed by the formulas as written, which the texts give for reference
// where the cut-offs make a multiplier 0.
void CheckLocation(
    TaskCheck& check, const Words& w, const GuidelineRange& r, const TLiftTask& written)
{
    const TLiftTask& t = w.task();
    const bool revised = w.revised();
    const auto outside = [](const std::string& first, const std::string& reference) {
        return Say(QT_TRANSLATE_NOOP("TaskCheck", "%1 the task lies outside the 1981 guideline's range; %2"), { first, reference });
    };

    // H meets at most one of its two bounds, and a value equal to a bound raises nothing: under
    // 1991, 63 passes and 70 is a finding. Without cut-offs the text can quote the record's own
    // HM, 25 / 70 = 0.36; with them HM is 0 and the uncut copy supplies it.
    if (t.H < r.hMin)
        Add(check, "H_BELOW_MIN", FindingSeverity::Info,
            Say(QT_TRANSLATE_NOOP("TaskCheck", "Hands closer than %1 (H = %2) are taken as %1: HM stays 1."), { w.length(r.hMin), w.length(t.H, r.hMin) }));
    else if (t.H > r.hMax)
        Add(check, "H_ABOVE_MAX", FindingSeverity::Limit,
            revised && !t.CutOffs
                ? Say(QT_TRANSLATE_NOOP("TaskCheck", "%1 the equation sets HM to 0: the object is too far to lift safely at all; the curve's %2/H value (%3) is shown for reference only."), { Beyond(w, "H", t.H, r.hMax), w.number(w.inUnits(t.HConst), 2), w.multiplier(t.HM) })
                : revised ? Say(QT_TRANSLATE_NOOP("TaskCheck", "%1 the equation sets HM to 0: the object is too far to lift safely at all; %2"), { Beyond(w, "H", t.H, r.hMax), ForReference(w, "HM", written.HM) })
                          : outside(Beyond(w, "H", t.H, r.hMax), ForReference(w, "HM", t.HM)));

    if (t.V < 0)
        Add(check, "V_BELOW_FLOOR", FindingSeverity::Warning,
            revised ? Say(QT_TRANSLATE_NOOP("TaskCheck", "The hands (V = %1) are below the floor level the equation assumes."), { w.length(t.V, 0) })
                    : Say(QT_TRANSLATE_NOOP("TaskCheck", "The hands (V = %1) are below the floor level the guideline assumes."), { w.length(t.V, 0) }));
    else if (t.V > r.vMax)
        Add(check, "V_ABOVE_MAX", FindingSeverity::Limit,
            revised ? Say(QT_TRANSLATE_NOOP("TaskCheck", "%1 the equation sets VM to 0; %2"), { Beyond(w, "V", t.V, r.vMax), ForReference(w, "VM", written.VM) })
                    : outside(Beyond(w, "V", t.V, r.vMax), ForReference(w, "VM", written.VM)));

    // With V = 150 the 1981 bound is 50 cm, so D = 60 is beyond it. With V = 180 it is 20, and D =
    // 22 raises both the finding for a short travel and the one for a long travel.
    const double dMax = revised ? r.dMax : TopOfLift1981 - double(t.V);
    const bool shortTravel = t.D < r.dMin;
    if (shortTravel)
        Add(check, "D_BELOW_MIN", FindingSeverity::Info,
            Say(QT_TRANSLATE_NOOP("TaskCheck", "Travel under %1 (D = %2) is taken as %1: DM stays 1."), { w.length(r.dMin), w.length(t.D, r.dMin) }));
    // Under 1981 the top of the lift bounds the travel whatever its length: above V = 175 cm
    // even a short one ends beyond it.
    if ((!shortTravel || !revised) && double(t.D) > dMax)
        Add(check, "D_ABOVE_MAX", FindingSeverity::Limit,
            revised ? Say(QT_TRANSLATE_NOOP("TaskCheck", "%1 the equation sets DM to 0; %2"), { Beyond(w, "D", t.D, dMax), ForReference(w, "DM", written.DM) })
                    : Say(QT_TRANSLATE_NOOP("TaskCheck", "D = %1 is beyond %2 - V = %3: the lift would end above %2 and the task lies outside the 1981 guideline's range; %4"), { w.length(t.D, dMax), w.length(TopOfLift1981), w.length(dMax), ForReference(w, "DM", t.DM) }));

    if (!revised)
        return;
    // A = -10 makes AM 1 + 0.032 = 1.032, so the sign would raise the limit; the warning says so
    // while the computation keeps the value.
    if (t.A < 0)
        Add(check, "A_NEGATIVE", FindingSeverity::Warning,
            Say(QT_TRANSLATE_NOOP("TaskCheck", "The angle is a magnitude: enter it without a sign (A = %1 makes AM %2, more than 1)."), { w.angle(t.A, 0), w.multiplier(t.AM) }));
    else if (t.A > r.aMax)
        Add(check, "A_ABOVE_MAX", FindingSeverity::Limit,
            Say(QT_TRANSLATE_NOOP("TaskCheck", "%1 the equation sets AM to 0; %2"), { Beyond(w, "A", t.A, r.aMax, true), ForReference(w, "AM", written.AM) }));
}

void CheckFrequency(TaskCheck& check, const Words& w)
{
    const TLiftTask& t = w.task();
    const bool high = double(t.V) >= ReferenceHeight;
    if (w.revised()) {
        if (t.FM == 0.0f)
            Add(check, "FM_ZERO", FindingSeverity::Limit,
                high ? Say(QT_TRANSLATE_NOOP("TaskCheck", "This frequency cannot be sustained for this duration (%1 for %2 with the hands at or above %3): the table's zero cell gives FM = 0."), { w.frequency(), w.duration(), w.length(ReferenceHeight) })
                     : Say(QT_TRANSLATE_NOOP("TaskCheck", "This frequency cannot be sustained for this duration (%1 for %2 with the hands below %3): the table's zero cell gives FM = 0."), { w.frequency(), w.duration(), w.length(ReferenceHeight) }));
        return;
    }
    // The 1981 formula runs on below 0, hence a wider test than for 1991: for 8 hours at V = 70
    // the maximum is 15 - 3 = 12, the label "12" gives exactly 0 and "13" gives -0.083. The
    // maximum worked out here repeats Formula1981 and has to change with it.
    if (t.FM <= 0.0f) {
        // The 1981 guideline's maximum frequency, as the limit computation takes it.
        double maxFrequency = double(t.V) > ReferenceHeight ? 18.0 : 15.0;
        if (t.DurationIndex == 0)
            maxFrequency -= 3.0;
        Add(check, "F_AT_MAX", FindingSeverity::Limit,
            Say(QT_TRANSLATE_NOOP("TaskCheck", "The frequency (%1) reaches the guideline's maximum of %2 lifts/min for this height and duration (%3): FM is %4 and the AL is 0 or less."), { w.frequency(), w.number(maxFrequency, 0), w.duration(), w.multiplier(t.FM) }));
    }
}

void CheckLoad(TaskCheck& check, const Words& w)
{
    const TLiftTask& t = w.task();
    if (t.LoadKg < 0)
        Add(check, "LOAD_NEGATIVE", FindingSeverity::Warning,
            Say(QT_TRANSLATE_NOOP("TaskCheck", "A negative load (%1) has no meaning."), { w.load(t.LoadKg) }));
    // Written as a negation so that NaN lands here too. Returning keeps the ratio below from
    // dividing by 0 and lets this finding stand whatever the load, even 0.
    if (!(t.Limit > 0)) {
        Add(check, "LIMIT_ZERO", FindingSeverity::Limit,
            Say(QT_TRANSLATE_NOOP("TaskCheck", "%1 = %2: no load may be lifted under these conditions."), { w.limitName(), w.limitLoad(t.Limit) }));
        return;
    }
    const double load = t.LoadKg;
    const double limit = t.Limit;
    if (w.revised()) {
        // The boundaries of the verdict: a load equal to the limit is at it, not below.
        const double li = load / limit;
        // The graver case is tested first, so a load raises one of the two at most. With a limit
        // of 10 kg, 30 gives LI 3 and the first, 10 gives LI 1 and the second.
        if (li >= 3)
            Add(check, "LI_ABOVE_3", FindingSeverity::Limit,
                Say(QT_TRANSLATE_NOOP("TaskCheck", "LI = %1, 3 or more: high risk for most workers."), { w.index(li, 3) }));
        else if (!BelowLimit(load, limit))
            Add(check, "LI_ABOVE_1", FindingSeverity::Warning,
                Say(QT_TRANSLATE_NOOP("TaskCheck", "LI = %1, 1 or more: the load (%2) is at or above the recommended weight limit (%3): increased risk for some workers."), { w.index(li, 1), w.load(load), w.limitLoad(limit) }));
        return;
    }
    // The 1981 steps run the same way from the top: with an AL of 12 kg the MPL is 36, so 40 kg is
    // over both and reports the MPL alone.
    const double mpl = 3.0 * limit;
    if (!BelowLimit(load, mpl))
        Add(check, "LOAD_ABOVE_MPL", FindingSeverity::Limit,
            Say(QT_TRANSLATE_NOOP("TaskCheck", "The load (%1) is at or above the MPL (%2 = 3 AL): unacceptable; engineering controls are called for."), { w.load(load), w.limitLoad(mpl) }));
    else if (!BelowLimit(load, limit))
        Add(check, "LOAD_ABOVE_AL", FindingSeverity::Warning,
            Say(QT_TRANSLATE_NOOP("TaskCheck", "The load (%1) is at or above the AL (%2): administrative controls are called for."), { w.load(load), w.limitLoad(limit) }));
}

struct Multiplier {
    LiftFactor factor;
    std::string_view name;
    float value;
};

float MultiplierOf(const TLiftTask& t, LiftFactor factor)
{
    switch (factor) {
    case LiftFactor::H:
        return t.HM;
    case LiftFactor::V:
        return t.VM;
    case LiftFactor::D:
        return t.DM;
    case LiftFactor::A:
        return t.AM;
    case LiftFactor::F:
        return t.FM;
    case LiftFactor::C:
        return t.CM;
    }
    return 1;
}

// The multipliers of the guideline in force, in the order that breaks ties.
std::vector<Multiplier> MultipliersOf(const TLiftTask& t)
{
    // AM and CM are fixed at 1 under 1981 and are left out, so neither can be named as the
    // limiting factor there.
    std::vector<Multiplier> list { { LiftFactor::H, "HM", t.HM }, { LiftFactor::V, "VM", t.VM },
        { LiftFactor::D, "DM", t.DM } };
    if (t.Model1991)
        list.push_back({ LiftFactor::A, "AM", t.AM });
    list.push_back({ LiftFactor::F, "FM", t.FM });
    if (t.Model1991)
        list.push_back({ LiftFactor::C, "CM", t.CM });
    return list;
}

LimitingFactor FindLimiting(const Words& w)
{
    const TLiftTask& t = w.task();
    const std::vector<Multiplier> list = MultipliersOf(t);
    // The strict comparison keeps the earlier entry on a tie: HM and FM both at 0.8 name HM, and a
    // task with all multipliers at 1 names HM too.
    Multiplier least = list.front();
    for (const Multiplier& m : list)
        if (m.value < least.value)
            least = m;

    LimitingFactor limiting;
    limiting.factor = least.factor;
    limiting.multiplier = least.name;
    limiting.value = least.value;
    std::string_view preposition = " at ";
    switch (least.factor) {
    case LiftFactor::H:
        limiting.input = "H = " + w.length(t.H);
        break;
    case LiftFactor::V:
        limiting.input = "V = " + w.length(t.V);
        break;
    case LiftFactor::D:
        limiting.input = "D = " + w.length(t.D);
        break;
    case LiftFactor::A:
        limiting.input = "A = " + w.angle(t.A);
        break;
    case LiftFactor::F:
        limiting.input = Say(QT_TRANSLATE_NOOP("TaskCheck", "%1 for %2"), { w.frequency(), w.duration() });
        break;
    case LiftFactor::C:
        limiting.input = Say(QT_TRANSLATE_NOOP("TaskCheck", "%1 coupling"), { Tr("TaskCheck", CouplingName(t.CouplingIndex).data()) });
        preposition = " with ";
        break;
    }
    limiting.text = preposition == " with "
        ? Say(QT_TRANSLATE_NOOP("TaskCheck", "%1 = %2 with %3"), { least.name, w.multiplier(least.value), limiting.input })
        : Say(QT_TRANSLATE_NOOP("TaskCheck", "%1 = %2 at %3"), { least.name, w.multiplier(least.value), limiting.input });
    return limiting;
}

// The product of the load constant and every multiplier but one.
double OthersProduct(const TLiftTask& t, LiftFactor skip)
{
    // Multiplying the others up, rather than dividing the limit by the skipped one, still works
    // when that one is 0, as a cut-off makes it. With the default inputs and H skipped this is 23
    // * 0.88 = 20.24.
    double product = t.LoadConstant;
    for (const Multiplier& m : MultipliersOf(t))
        if (m.factor != skip)
            product *= m.value;
    return product;
}

bool WithinLimit(const TLiftTask& t) { return BelowLimit(t.LoadKg, t.Limit); }

TLiftTask WithInput(const TLiftTask& t, LiftFactor factor, float value)
{
    TLiftTask copy = t;
    // The whole record is recomputed because moving V can also change FM and CM. InputField maps F
    // and C to H, so the factor must be a measured one.
    copy.*InputField(factor) = value;
    return ComputedCopy(copy);
}

// One side of a multiplier's formula, over which the input maps one to one to the multiplier,
// and the other multipliers stay as they are.
struct Branch {
    float probe; // an input on this side, to learn the other multipliers there
    double nearEnd; // the side's end toward the ideal input
    double farEnd; // the end of the range the guideline covers
    double (*solve)(const TLiftTask& t, double multiplier);
};

double SolveH(const TLiftTask& t, double m) { return double(t.HConst) / m; }
double SolveVBelow(const TLiftTask& t, double m)
{
    return ReferenceHeight - (1.0 - m) / double(t.VCoef);
}
double SolveVAbove(const TLiftTask& t, double m)
{
    return ReferenceHeight + (1.0 - m) / double(t.VCoef);
}
double SolveD(const TLiftTask& t, double m) { return double(t.DCoef) / (m - double(t.DConst)); }
double SolveA(const TLiftTask&, double m) { return (1.0 - m) / AsymmetrySlope; }

struct Candidate {
    float value;
    bool atRangeEnd;
};

// The input on this branch that brings the load within the limit, checked by recomputing; an
// answer that the rounding to float leaves a hair over the limit moves toward the ideal input.
std::optional<Candidate> SolveBranch(
    const TLiftTask& t, LiftFactor factor, const Branch& branch, float ideal)
{
    // The probe puts the input on this branch first, so the product below holds the FM and CM that
    // apply there; with V they can differ from the task's current ones.
    const TLiftTask there = WithInput(t, factor, branch.probe);
    const double others = OthersProduct(there, factor);
    if (!(others > 0) || !std::isfinite(others))
        return std::nullopt;
    // The load constant is in the product, so the quotient is the multiplier this factor must
    // supply: 10.12 kg over 20.24 needs 0.5. Above 1, as with 25 kg, the factor cannot do it,
    // because its formula peaks at 1 on the branch.
    const double needed = double(t.LoadKg) / others;
    if (!(needed <= 1.0))
        return std::nullopt;
    double raw = branch.solve(there, needed);
    if (!std::isfinite(raw))
        return std::nullopt;
    // Past the far end the guideline no longer applies, and the end itself does better than
    // needed; past the near end is only rounding.
    const bool rising = branch.farEnd > branch.nearEnd;
    // The V branch under 75 cm runs downward to 0, so both comparisons turn round there. Under
    // 1991 a needed HM of 0.3 gives H = 83.3, which is cut to 63, where HM is 0.397.
    const bool atRangeEnd = rising ? raw > branch.farEnd : raw < branch.farEnd;
    if (atRangeEnd)
        raw = branch.farEnd;
    else if (rising ? raw < branch.nearEnd : raw > branch.nearEnd)
        raw = branch.nearEnd;
    float value = RoundToFloat(raw);
    // The exact solution makes the limit equal to the load, which is not within it, so even a
    // perfectly rounded answer can still have to move. Each step goes to the neighbouring float
    // toward the ideal; at the ideal itself nothing better is left, and 64 steps bound the search.
    for (int step = 0; step < 64; ++step) {
        if (WithinLimit(WithInput(t, factor, value)))
            return Candidate { value, atRangeEnd };
        if (value == ideal)
            break;
        value = std::nextafter(value, ideal);
    }
    return std::nullopt;
}

struct FactorRules {
    LiftFactor factor;
    std::string_view name; // "H"
    std::string_view multiplier; // "HM"
    float ideal; // where the multiplier is 1
    std::vector<Branch> branches;
};

// Turns the solver's answers into wording for one task. It refers to the Words object and the task
// inside it, so both have to stay alive while it is used.
class Reach {
public:
    explicit Reach(const Words& w)
        : m_w(w)
        , m_t(w.task())
    {
    }

    ReachValue solve(const FactorRules& rules) const
    {
        const float current = m_t.*InputField(rules.factor);
        std::optional<Candidate> best;
        // Of the answers found, the one that moves the input least wins: from V = 150, 105 is
        // taken before 45. On a tie the earlier branch stays.
        for (const Branch& branch : rules.branches) {
            const std::optional<Candidate> c = SolveBranch(m_t, rules.factor, branch, rules.ideal);
            if (c
                && (!best
                    || std::fabs(double(c->value) - current)
                        < std::fabs(double(best->value) - current)))
                best = c;
        }
        ReachValue reach;
        if (!best) {
            reach.text = Say(QT_TRANSLATE_NOOP("TaskCheck", "not reachable by this factor alone"));
            reach.explanation = unreachable(rules);
            return reach;
        }
        reach.value = best->value;
        reach.text = Say(QT_TRANSLATE_NOOP("TaskCheck", "%1 = %2"), { rules.name, shown(rules, best->value) });
        const TLiftTask after = WithInput(m_t, rules.factor, best->value);
        reach.explanation = best->atRangeEnd
            ? (m_w.revised() ? Say(QT_TRANSLATE_NOOP("TaskCheck", "%1, the end of the range the equation covers, gives %2."), { reach.text, outcome(after) })
                             : Say(QT_TRANSLATE_NOOP("TaskCheck", "%1, the end of the range the guideline covers, gives %2."), { reach.text, outcome(after) }))
            : Say(QT_TRANSLATE_NOOP("TaskCheck", "%1 would %2 with everything else unchanged."), { reach.text, goal() });
        return reach;
    }

    ReachValue load() const
    {
        ReachValue reach;
        if (!(m_t.Limit > 0)) {
            reach.text = Say(QT_TRANSLATE_NOOP("TaskCheck", "not reachable by this factor alone"));
            reach.explanation = Say(QT_TRANSLATE_NOOP("TaskCheck", "The %1 is 0 or less: no load is within it."), { m_w.limitName() });
            return reach;
        }
        // The heaviest load below the limit: a load equal to it is at the limit.
        reach.value = std::nextafter(m_t.Limit, 0.0f);
        // The stored value is the float just under the limit, while the text rounds down to a
        // tenth: for 20.24 kg it reads 20.2 kg.
        reach.text = Say(QT_TRANSLATE_NOOP("TaskCheck", "load = %1"), { m_w.loadBelow(m_t.Limit) });
        reach.explanation = Say(QT_TRANSLATE_NOOP("TaskCheck", "A load of %1, below the %2 (%3), would %4."), { m_w.loadBelow(m_t.Limit), m_w.limitName(), m_w.limitLoad(m_t.Limit), goal() });
        return reach;
    }

    ReachValue notAFactor() const
    {
        ReachValue reach;
        reach.text = Say(QT_TRANSLATE_NOOP("TaskCheck", "not reachable by this factor alone"));
        reach.explanation = Say(QT_TRANSLATE_NOOP("TaskCheck", "The 1981 guideline has no asymmetry factor."));
        return reach;
    }

private:
    std::string goal() const
    {
        return m_w.revised() ? Say(QT_TRANSLATE_NOOP("TaskCheck", "bring LI below 1")) : Say(QT_TRANSLATE_NOOP("TaskCheck", "raise the AL above the load"));
    }
    std::string outcome(const TLiftTask& t) const
    {
        if (!(t.Limit > 0))
            return Say(QT_TRANSLATE_NOOP("TaskCheck", "%1 = %2"), { m_w.limitName(), m_w.limitLoad(t.Limit) });
        return m_w.revised() ? Say(QT_TRANSLATE_NOOP("TaskCheck", "LI = %1"), { m_w.index(double(t.LoadKg) / double(t.Limit), 1) })
                             : Say(QT_TRANSLATE_NOOP("TaskCheck", "AL = %1"), { m_w.limitLoad(t.Limit) });
    }

    // Rounded at one decimal toward the ideal input, so that the value read is on the safe side.
    std::string shown(const FactorRules& rules, float value) const
    {
        const bool angle = rules.factor == LiftFactor::A;
        const double inUnits = angle ? double(value) : m_w.inUnits(value);
        const double ideal = angle ? double(rules.ideal) : m_w.inUnits(rules.ideal);
        const double tenths = inUnits * 10.0;
        // H = 49.97 heads for 25 and is rounded down to 49.9; V = 45.03 heads for 75 and is
        // rounded up to 45.1. In inches the rounding follows the conversion, so the figure shown
        // stays on the ideal's side.
        const double rounded = (ideal < inUnits ? std::floor(tenths) : std::ceil(tenths)) / 10.0;
        return m_w.number(rounded, 1) + (angle ? " deg" : m_w.lengthUnit());
    }

    std::string unreachable(const FactorRules& rules) const
    {
        const std::string name(rules.name);
        const std::string multiplier(rules.multiplier);
        // Three reasons, tried in order: the multiplier is at its best already, the others alone
        // hold the limit at 0 or less, or the ideal input helps too little. In the last case 50 kg
        // against a best limit of 20.24 quotes LI = 2.47.
        if (MultiplierOf(m_t, rules.factor) >= 1.0f)
            return Say(QT_TRANSLATE_NOOP("TaskCheck", "%1 is already 1: %2 alone cannot %3."), { multiplier, name, goal() });
        const TLiftTask best = WithInput(m_t, rules.factor, rules.ideal);
        if (!(best.Limit > 0))
            return Say(QT_TRANSLATE_NOOP("TaskCheck", "The other multipliers leave no limit above 0: %1 alone cannot %2."), { name, goal() });
        const std::string ideal
            = rules.factor == LiftFactor::A ? m_w.angle(rules.ideal) : m_w.length(rules.ideal);
        return Say(QT_TRANSLATE_NOOP("TaskCheck", "Even at %1 = %2, where %3 is 1, %4: %1 alone cannot %5."), { name, ideal, multiplier, outcome(best), goal() });
    }

    const Words& m_w;
    const TLiftTask& m_t;
};

std::optional<ReachLimit> FindReach(const Words& w)
{
    const TLiftTask& t = w.task();
    // A task with no load, or one already within its limit, has nothing to solve and gets no
    // result at all.
    if (!(t.LoadKg > 0) || WithinLimit(t))
        return std::nullopt;
    const GuidelineRange& r = t.Model1991 ? Range1991 : Range1981;
    // Above V = 175 the 1981 travel bound drops under 25 cm; V = 190 would leave 10. Raising it to
    // dMin keeps the far end from passing the near end.
    const double dMax = t.Model1991 ? r.dMax : std::max(r.dMin, TopOfLift1981 - double(t.V));
    // Below 75 cm and above it the frequency and coupling multipliers may differ; each side is
    // solved with its own.
    const float belowReference = std::nextafter(float(ReferenceHeight), 0.0f);
    // The probes avoid 75 itself, which the 1991 rules count as high and the 1981 frequency
    // formula as low.
    const float aboveReference = std::nextafter(float(ReferenceHeight), 1000.0f);

    const Reach reach(w);
    ReachLimit result;
    // H, D and A do not affect the other multipliers, so their current value can be the probe and
    // one branch covers them.
    result.h = reach.solve(
        { LiftFactor::H, "H", "HM", t.HConst, { { t.H, double(t.HConst), r.hMax, SolveH } } });
    result.v = reach.solve({ LiftFactor::V, "V", "VM", float(ReferenceHeight),
        { { belowReference, double(belowReference), 0.0, SolveVBelow },
            { aboveReference, double(aboveReference), r.vMax, SolveVAbove } } });
    result.d = reach.solve(
        { LiftFactor::D, "D", "DM", float(r.dMin), { { t.D, r.dMin, dMax, SolveD } } });
    result.a = t.Model1991
        ? reach.solve({ LiftFactor::A, "A", "AM", 0.0f, { { t.A, 0.0, r.aMax, SolveA } } })
        : reach.notAFactor();
    result.load = reach.load();
    return result;
}

} // namespace

std::string_view SeverityName(FindingSeverity severity)
{
    switch (severity) {
    case FindingSeverity::Warning:
        return "warning";
    case FindingSeverity::Limit:
        return "limit";
    default:
        return "info";
    }
}

const TaskFinding* TaskCheck::mostSevere() const
{
    // Relies on the severities being declared in rising order. The strict comparison keeps the
    // first of equals, and with no findings the result is null. The pointer leads into the
    // findings and may dangle once that list grows.
    const TaskFinding* most = nullptr;
    for (const TaskFinding& finding : findings)
        if (!most || finding.severity > most->severity)
            most = &finding;
    return most;
}

TLiftTask ComputedCopy(const TLiftTask& task)
{
    TLiftTask computed = task;
    ComputeLimit(computed);
    return computed;
}

TaskCheck CheckTask(const TLiftTask& task, bool metricUnits, std::string_view decimalSeparator)
{
    // Recomputed first, so stale derived fields in the caller's record do not matter. Both w and
    // the checks refer to this local copy, which lives to the end of the call.
    const TLiftTask t = ComputedCopy(task);
    const Words w(t, metricUnits, decimalSeparator);
    TaskCheck check;
    TLiftTask written = t;
    if (t.CutOffs) {
        written.CutOffs = false;
        ComputeLimit(written);
    }
    CheckLocation(check, w, t.Model1991 ? Range1991 : Range1981, written);
    CheckFrequency(check, w);
    CheckLoad(check, w);
    check.limiting = FindLimiting(w);
    check.toReachLimit = FindReach(w);
    return check;
}

std::optional<TaskFinding> CheckEndsTravel(const TLiftTask& task,
    const LiftDestination& destination, bool metricUnits, std::string_view decimalSeparator)
{
    const double travel = TravelBetweenEnds(task.V, destination.V);
    // The inputs are floats: a difference typed as exactly 2.5 cm may be stored a few
    // millionths above it, which is no mismatch.
    constexpr double FloatSlack = 1e-4;
    // V from 20 to 100 is a travel of 80: D = 82.5 passes, D = 83 is reported. A NaN fails the
    // comparison and raises nothing.
    if (!(std::fabs(double(task.D) - travel) > EndsTravelTolerance + FloatSlack))
        return std::nullopt;
    const Words w(task, metricUnits, decimalSeparator);
    return TaskFinding { "D_ENDS_MISMATCH", FindingSeverity::Warning,
        Say(QT_TRANSLATE_NOOP("TaskCheck", "D = %1 differs by more than %2 from the travel between the ends (|V destination - V origin| = %3)."), { w.length(task.D, travel), w.length(EndsTravelTolerance), w.length(travel, task.D) }) };
}

std::vector<EndCheck> CheckEnds(
    const ComputedEnds& ends, bool metricUnits, std::string_view decimalSeparator)
{
    std::vector<EndCheck> checks;
    checks.push_back({ LiftEnd::Origin, CheckTask(ends.Origin, metricUnits, decimalSeparator) });
    if (!ends.destinationUsed())
        return checks;
    checks.push_back(
        { LiftEnd::Destination, CheckTask(*ends.Destination, metricUnits, decimalSeparator) });
    const LiftDestination destination { ends.Destination->H, ends.Destination->V,
        ends.Destination->A };
    // Added after both checks have run, the mismatch stands last in each list and is there
    // whichever end a reader looks at; it plays no part in the limiting factor or the reach.
    if (const std::optional<TaskFinding> travel
        = CheckEndsTravel(ends.Origin, destination, metricUnits, decimalSeparator))
        for (EndCheck& c : checks)
            c.check.findings.push_back(*travel);
    // The governing end goes to the front; each entry carries its own end, so the swap loses
    // nothing.
    if (ends.Governing == LiftEnd::Destination)
        std::swap(checks[0], checks[1]);
    return checks;
}

bool HoldsLimitFinding(const std::vector<EndCheck>& checks)
{
    for (const EndCheck& c : checks) {
        // Looking at the worst finding is enough as long as Limit ranks highest; one such finding
        // at either end decides, and an empty list gives false.
        const TaskFinding* most = c.check.mostSevere();
        if (most && most->severity == FindingSeverity::Limit)
            return true;
    }
    return false;
}
