/*
 * Computes the lifting index of a job of several tasks and converts its tasks to and from the
 * single-lift record. ComputeComposite gets each task's own figures from GoverningResult, ranks
 * the tasks by STLI, then walks that ranking, summing the frequencies and adding the increment of
 * each step. JobIndex carries the values through: beside numbers it has a not sustainable and an
 * undefined state, so a division by zero never leaves an infinity or NaN in the sum. The
 * conversions keep a task's double figures as long as the lift's float still matches them.
 */
#include "CompositeJob.h"

#include "Decimal.h"
#include "FloatConv.h"
#include "LiftTask.h"
#include "Multipliers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <system_error>
#include <utility>

namespace {

// The frequencies of the table's rows 0..16; row 17 (">15") is 0 in every column.
constexpr int RowCount = FrequencyCount - 1;
// Must stay ascending and in step with the rows of FrequencyMultiplierTable: the searches below
// rely on both.
constexpr double RowFrequency[RowCount]
    = { 0.2, 0.5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 };

double TableValue(int row, int column) { return double(FrequencyMultiplierTable[row][column]); }

// A higher index ranks first; not sustainable above every number, undefined below.
bool RanksBefore(const JobIndex& a, const JobIndex& b)
{
    const auto order = [](const JobIndex& x) {
        switch (x.kind) {
        case JobIndex::Kind::NotSustainable:
            return 2;
        case JobIndex::Kind::Number:
            return 1;
        default:
            return 0;
        }
    };
    if (order(a) != order(b))
        return order(a) > order(b);
    // Two indices of the same kind that are not numbers count as equal, which leaves them in job
    // order under the stable sort.
    return a.isNumber() && a.value > b.value;
}

// FILI x (1 / FM(sum) - 1 / FM(previous sum)), where the bracket is >= 0 or infinite. No added
// frequency adds nothing; a zero FM of the sum makes any positive load not sustainable.
JobIndex StepIncrement(const JobIndex& fili, double fmSum, double previousFmSum)
{
    if (fili.kind == JobIndex::Kind::Undefined)
        return JobIndex::Undefined();
    // Stands for 1 / 0 when the FM of the sum is 0.
    double bracket = std::numeric_limits<double>::infinity();
    if (fmSum > 0) {
        // The sums only grow, so the previous FM is at least this one; only a negative
        // frequency, which a job never holds, could break that.
        if (!(previousFmSum >= fmSum))
            return JobIndex::Undefined();
        // With FM falling from 0.8 to 0.5 the bracket is 2 - 1.25 = 0.75, so a FILI of 0.4 adds
        // 0.3. The test above also keeps the previous FM from being 0 here.
        bracket = 1.0 / fmSum - 1.0 / previousFmSum;
    }
    // Comes before the test of FILI's kind, so even a task that is not sustainable adds 0 when FM
    // has not dropped.
    if (bracket == 0)
        return JobIndex::Number(0);
    if (fili.kind == JobIndex::Kind::NotSustainable)
        return JobIndex::NotSustainable();
    // Has to precede the infinite case, since 0 times infinity would be NaN.
    if (fili.value == 0)
        return JobIndex::Number(0);
    if (std::isinf(bracket))
        return fili.value > 0 ? JobIndex::NotSustainable() : JobIndex::Undefined();
    return JobIndex::Number(fili.value * bracket);
}

// Not sustainable once is not sustainable for good: an undefined step after it cannot make the
// job's index merely undefined.
JobIndex Sum(const JobIndex& a, const JobIndex& b)
{
    if (a.kind == JobIndex::Kind::NotSustainable || b.kind == JobIndex::Kind::NotSustainable)
        return JobIndex::NotSustainable();
    if (a.kind == JobIndex::Kind::Undefined || b.kind == JobIndex::Kind::Undefined)
        return JobIndex::Undefined();
    // Number turns a sum that overflows into not sustainable.
    return JobIndex::Number(a.value + b.value);
}

// The step at which the summed frequency first goes beyond the table (FM 0) while the job
// already lifts a load: whatever this task's own load, the job cannot be sustained at that rate.
bool CrossesTableEnd(const CompositeStep& step, double previousFmSum, bool jobCarriesLoad)
{
    return jobCarriesLoad && !(step.FMSum > 0) && previousFmSum > 0;
}

} // namespace

JobIndex JobIndex::Number(double value)
{
    // Positive infinity becomes not sustainable. NaN fails the comparison below and so ends as
    // undefined, like negative infinity.
    if (std::isfinite(value))
        return { Kind::Number, value };
    return value > 0 ? NotSustainable() : Undefined();
}

JobIndex JobIndex::Ratio(double load, double limit)
{
    if (!std::isfinite(load) || !std::isfinite(limit))
        return Undefined();
    // A limit of 0 arises from a cut-off or an FM of 0. A load of 12 is then not sustainable,
    // while 0 / 0 is undefined.
    if (limit == 0)
        return load > 0 ? NotSustainable() : Undefined();
    return Number(load / limit);
}

bool JobIndex::exceedsOne() const
{
    // As a single task's index: 1 itself is at the limit.
    return kind == Kind::NotSustainable || (kind == Kind::Number && value >= 1);
}

std::string FormatJobIndex(const JobIndex& index, int decimals, std::string_view decimalSeparator)
{
    switch (index.kind) {
    case JobIndex::Kind::Number:
        return FormatFixed(index.value, 0, decimals, decimalSeparator);
    case JobIndex::Kind::NotSustainable:
        return std::string(NotSustainableText);
    default:
        return std::string(UndefinedNumberText);
    }
}

double InterpolatedFrequencyMultiplier(
    double frequency, int durationIndex, bool atOrAboveReferenceHeight)
{
    const int column = FrequencyColumn(durationIndex, atOrAboveReferenceHeight);
    // NaN and anything above 15 give 0; at the other end, frequencies below 0.2, 0 included, take
    // the first row.
    if (std::isnan(frequency) || frequency > RowFrequency[RowCount - 1])
        return 0;
    if (frequency <= RowFrequency[0])
        return TableValue(0, column);
    // The last row at or below the frequency; the one above it exists, as frequency <= 15.
    int row = 0;
    while (row + 1 < RowCount && RowFrequency[row + 1] <= frequency)
        ++row;
    // An exact hit must return here: at 15 the row is the last one, and the interpolation would
    // read past the end of RowFrequency.
    if (RowFrequency[row] == frequency)
        return TableValue(row, column);
    // For 2.5 the row is 3 (frequency 2) and the share 0.5, so the result lies halfway between the
    // values of rows 3 and 4.
    const double share
        = (frequency - RowFrequency[row]) / (RowFrequency[row + 1] - RowFrequency[row]);
    const double low = TableValue(row, column);
    return low + share * (TableValue(row + 1, column) - low);
}

double FrequencyOfIndex(int frequencyIndex)
{
    if (frequencyIndex <= 0)
        return RowFrequency[0];
    // Gives 16 for the ">15" row, a frequency that InterpolatedFrequencyMultiplier maps to 0 and
    // NearestFrequencyIndex maps back to the same row.
    if (frequencyIndex >= RowCount)
        return RowFrequency[RowCount - 1] + 1;
    return RowFrequency[frequencyIndex];
}

int NearestFrequencyIndex(double frequency)
{
    if (!(frequency > RowFrequency[0]))
        return 0;
    if (frequency > RowFrequency[RowCount - 1])
        return FrequencyCount - 1;
    // The <= lets a tie go to the higher frequency: 2.5 is as near to 2 as to 3 and gives row 4.
    int nearest = 0;
    for (int row = 1; row < RowCount; ++row) {
        if (std::fabs(RowFrequency[row] - frequency)
            <= std::fabs(RowFrequency[nearest] - frequency))
            nearest = row;
    }
    return nearest;
}

namespace {

// The decimal a float was typed as (40.3f gives 40.3, not 40.299999237...).
double FloatAsDecimal(float value)
{
    char buffer[64];
    // Without a precision, to_chars writes the shortest decimal that reads back as the same float.
    // If it fails, the plainly widened value is returned.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double decimal = value;
    if (ec == std::errc())
        std::from_chars(buffer, end, decimal);
    return decimal;
}

} // namespace

CompositeTask TaskOfLiftTask(const TLiftTask& lift, std::string name)
{
    CompositeTask task;
    task.Name = std::move(name);
    task.LoadKg = FloatAsDecimal(lift.LoadKg);
    task.H = FloatAsDecimal(lift.H);
    task.V = FloatAsDecimal(lift.V);
    task.D = FloatAsDecimal(lift.D);
    task.A = FloatAsDecimal(lift.A);
    // The duration is not taken over, as it belongs to the job and not to a task.
    task.Frequency = FrequencyOfIndex(lift.FrequencyIndex);
    task.CouplingIndex = lift.CouplingIndex;
    return task;
}

CompositeTask TaskOfLiftTask(const TLiftTask& lift, const TaskEnds& ends, std::string name)
{
    CompositeTask task = TaskOfLiftTask(lift, std::move(name));
    PutEndsIntoTask(ends, task);
    return task;
}

TaskEnds EndsOfTask(const CompositeTask& task)
{
    TaskEnds ends;
    ends.SignificantControl = task.SignificantControl;
    if (task.Destination)
        ends.Destination = LiftDestination { RoundToFloat(task.Destination->H),
            RoundToFloat(task.Destination->V), RoundToFloat(task.Destination->A) };
    return ends;
}

void PutEndsIntoTask(const TaskEnds& ends, CompositeTask& task)
{
    task.SignificantControl = ends.SignificantControl;
    if (!ends.Destination) {
        task.Destination.reset();
        return;
    }
    // Replaces a figure only if it no longer rounds to the held float, so digits beyond float
    // precision survive an unchanged round trip.
    const auto take = [](float held, double& value) {
        if (RoundToFloat(value) != held)
            value = FloatAsDecimal(held);
    };
    // A task without a destination starts from the held values, which the three calls below then
    // leave as they are.
    CompositeDestination d = task.Destination.value_or(CompositeDestination {
        FloatAsDecimal(ends.Destination->H), FloatAsDecimal(ends.Destination->V),
        FloatAsDecimal(ends.Destination->A) });
    take(ends.Destination->H, d.H);
    take(ends.Destination->V, d.V);
    take(ends.Destination->A, d.A);
    task.Destination = d;
}

void PutTaskIntoLiftTask(const CompositeTask& task, int durationIndex, TLiftTask& lift)
{
    lift.LoadKg = RoundToFloat(task.LoadKg);
    lift.H = RoundToFloat(task.H);
    lift.V = RoundToFloat(task.V);
    lift.D = RoundToFloat(task.D);
    lift.A = RoundToFloat(task.A);
    // The lift knows only table rows, so 2.5 goes in as row 4. TakeTaskFromLiftTask keeps the 2.5
    // as long as that row is unchanged.
    lift.FrequencyIndex = NearestFrequencyIndex(task.Frequency);
    lift.DurationIndex = std::clamp(durationIndex, 0, DurationCount - 1);
    lift.CouplingIndex = std::clamp(task.CouplingIndex, 0, CouplingCount - 1);
}

void TakeTaskFromLiftTask(const TLiftTask& lift, CompositeTask& task)
{
    const auto take = [](float held, double& value) {
        if (RoundToFloat(value) != held)
            value = FloatAsDecimal(held);
    };
    take(lift.LoadKg, task.LoadKg);
    take(lift.H, task.H);
    take(lift.V, task.V);
    take(lift.D, task.D);
    take(lift.A, task.A);
    if (NearestFrequencyIndex(task.Frequency) != lift.FrequencyIndex)
        task.Frequency = FrequencyOfIndex(lift.FrequencyIndex);
    task.CouplingIndex = lift.CouplingIndex;
}

namespace {

// The task's figures at one end, with that end's H, V and A and the shared D, load, frequency
// and coupling type.
CompositeTaskResult EndResult(
    const CompositeTask& task, double h, double v, double a, int durationIndex, bool cutOffs)
{
    const TModelConstants& c = Constants1991;
    CompositeTaskResult r;
    r.FIRWL = double(c.LoadConstant) * HorizontalMultiplier(c, h) * VerticalMultiplier(c, v)
        * DistanceMultiplier(c, task.D) * AsymmetryMultiplier1991(a)
        * CouplingMultiplier1991(task.CouplingIndex, v);
    // A zero FIRWL carries over to STRWL, so Ratio makes both indices not sustainable for a
    // positive load.
    if (cutOffs
        && (BeyondCutOff(LiftFactor::H, h) || BeyondCutOff(LiftFactor::V, v)
            || BeyondCutOff(LiftFactor::D, task.D) || BeyondCutOff(LiftFactor::A, a)))
        r.FIRWL = 0;
    r.FM = InterpolatedFrequencyMultiplier(
        task.Frequency, durationIndex, AtOrAboveReferenceHeight(v));
    // FIRWL leaves the frequency out and STRWL includes it: with FIRWL 20, FM 0.5 and a load of
    // 10, FILI is 0.5 and STLI 1.
    r.STRWL = r.FIRWL * r.FM;
    r.FILI = JobIndex::Ratio(task.LoadKg, r.FIRWL);
    r.STLI = JobIndex::Ratio(task.LoadKg, r.STRWL);
    return r;
}

CompositeTaskResult GoverningResult(const CompositeTask& task, int durationIndex, bool cutOffs)
{
    const CompositeTaskResult origin
        = EndResult(task, task.H, task.V, task.A, durationIndex, cutOffs);
    if (!task.Destination || !task.SignificantControl)
        return origin;
    const CompositeDestination& d = *task.Destination;
    CompositeTaskResult destination = EndResult(task, d.H, d.V, d.A, durationIndex, cutOffs);
    // On a tie the origin governs.
    if (!(destination.STRWL < origin.STRWL))
        return origin;
    destination.Governing = LiftEnd::Destination;
    return destination;
}

// The height of the end that governs, which chooses the task's frequency column.
double GoverningV(const CompositeTask& task, const CompositeTaskResult& r)
{
    // Destination is set whenever it governs, as GoverningResult checks it before marking that
    // end.
    return r.Governing == LiftEnd::Destination ? task.Destination->V : task.V;
}

} // namespace

CompositeResult ComputeComposite(const CompositeJob& job, bool cutOffs)
{
    CompositeResult result;
    result.Tasks.reserve(job.Tasks.size());
    for (const CompositeTask& task : job.Tasks)
        result.Tasks.push_back(GoverningResult(task, job.DurationIndex, cutOffs));

    // Indices are sorted instead of the results, so result.Tasks stays in job order while
    // result.Steps follows the rank.
    std::vector<std::size_t> order(job.Tasks.size());
    std::iota(order.begin(), order.end(), std::size_t { 0 });
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return RanksBefore(result.Tasks[a].STLI, result.Tasks[b].STLI);
    });

    bool allHigh = true;
    bool carriesLoad = false;
    double frequencySum = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t i = order[k];
        const CompositeTask& task = job.Tasks[i];
        CompositeTaskResult& r = result.Tasks[i];
        r.Rank = int(k) + 1;

        CompositeStep step;
        step.Rank = r.Rank;
        step.Task = i;
        frequencySum += task.Frequency;
        // One governing height below the reference switches this and all later sums to the lower
        // column, whatever heights follow.
        allHigh = allHigh && AtOrAboveReferenceHeight(GoverningV(task, r));
        step.FrequencySum = frequencySum;
        step.FMSum = InterpolatedFrequencyMultiplier(frequencySum, job.DurationIndex, allHigh);
        // The first step counts its full STLI; later ones add only what the higher summed
        // frequency costs. Testing k first also keeps back() off an empty Steps.
        step.Increment
            = k == 0 ? r.STLI : StepIncrement(r.FILI, step.FMSum, result.Steps.back().FMSum);
        if (k > 0 && CrossesTableEnd(step, result.Steps.back().FMSum, carriesLoad))
            step.Increment = JobIndex::NotSustainable();
        // Updated after the test above, which asks whether earlier tasks carry a load, not this
        // one.
        carriesLoad = carriesLoad || task.LoadKg > 0;
        result.CLI = k == 0 ? step.Increment : Sum(result.CLI, step.Increment);
        // Pushed last, because until here back() has to mean the previous step.
        result.Steps.push_back(step);
    }
    return result;
}
