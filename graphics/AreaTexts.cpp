/*
 * Turns a computed lift record into the lines drawn in the areas and into one spoken text per
 * area. The spoken texts are joined from the same line functions where an area has them, then
 * stripped of surplus blanks. Multipliers and limit are read as stored, so the task must have been
 * computed beforehand. Texts of several parts sit in function-local memos shared by all callers;
 * whatever such a text shows must also be in its memo's key, or a change of it would leave the old
 * text standing. The number style is in those keys for the same reason.
 */
#include "AreaTexts.h"

#include "Viewer.h"
#include "model/Decimal.h"
#include "model/LiftTask.h"
#include "platform/Memo.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/Translated.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

// The fixed texts and patterns, translated once per language.
const TranslatedText LoadPattern { "AreaTexts", QT_TRANSLATE_NOOP("AreaTexts", "LOAD = %1 kg") };
// A translation must keep the %1, because the value is put in its place.
const TranslatedText FrequencyPattern { "AreaTexts", QT_TRANSLATE_NOOP("AreaTexts", "lifts/minute = %1") };
const TranslatedText DurationPattern { "AreaTexts", QT_TRANSLATE_NOOP("AreaTexts", "hours of work %1") };
const TranslatedText Title1991 { "AreaTexts", QT_TRANSLATE_NOOP("AreaTexts", "Model - 1991") };
const TranslatedText Title1981 { "AreaTexts", QT_TRANSLATE_NOOP("AreaTexts", "Model - 1981") };
// The constants are part of the wording and not taken from the model, so a change of the load
// constant there has to be repeated here and in the translations.
const TranslatedText Constant1991 { "AreaTexts", QT_TRANSLATE_NOOP("AreaTexts", "(LOAD CONSTANT = 23 kg)") };
const TranslatedText Constant1981 { "AreaTexts", QT_TRANSLATE_NOOP("AreaTexts", "(LOAD CONSTANT = 40 kg)") };

// A label of the table, or nothing for an index outside it.
template <std::size_t N> QString TableLabel(const std::array<std::string_view, N>& table, int index)
{
    return index >= 0 && std::size_t(index) < N ? ToQString(table[std::size_t(index)]) : QString();
}

// Gives a multiplier with its letter, so HM of 0.83 is shown as H = 0.83.
QString Boxed(const char* name, float value)
{
    return QLatin1String(name) + QStringLiteral(" = ") + DisplayNumber(value, 4, 2);
}

// Spoken text has no padding of numbers to a width.
QString Spoken(const QString& text) { return text.simplified(); }


} // namespace

// The texts made of several parts are kept with the inputs they show (a repaint draws each
// one, and assistive tools read them again) and made again only when one of them changes.

QString LoadPanelLoadLine(const TLiftTask& t)
{
    // Always kg, whatever the unit setting; only the entry form and the load dialog convert.
    return LoadPattern().arg(DisplayNumber(t.LoadKg, 4, 1));
}

// An index outside the table leaves the place of the value empty; the line itself is still shown.
QString LoadPanelFrequencyLine(const TLiftTask& t)
{
    return FrequencyPattern().arg(TableLabel(FrequencyLabels, t.FrequencyIndex));
}

QString LoadPanelDurationLine(const TLiftTask& t)
{
    return DurationPattern().arg(TableLabel(DurationLabels, t.DurationIndex));
}

QString LoadPanelCouplingLine(const TLiftTask& t)
{
    static constexpr std::array<std::string_view, CouplingCount> Couplings { QT_TRANSLATE_NOOP("AreaTexts", "GOOD Coupling"),
        QT_TRANSLATE_NOOP("AreaTexts", "FAIR Coupling"), QT_TRANSLATE_NOOP("AreaTexts", "POOR Coupling") };
    // Only the pointer of each view is passed on, without its length; this works because each view
    // covers a whole literal, which ends in a null character.
    static const TranslatedText Translated[CouplingCount] = { { "AreaTexts", Couplings[0].data() },
        { "AreaTexts", Couplings[1].data() }, { "AreaTexts", Couplings[2].data() } };
    // The index is checked before it selects an entry, so an index out of range gives the same
    // empty line as the 1981 guideline.
    if (!t.Model1991 || t.CouplingIndex < 0 || t.CouplingIndex >= CouplingCount)
        return QString();
    return Translated[t.CouplingIndex]();
}

QString SummaryTitle(const TLiftTask& t)
{
    return t.Model1991 ? Title1991() : Title1981();
}

// The rows belong to the static memo, so a later call for other values may replace them; a caller
// that needs them longer should copy them.
const std::vector<SummaryRow>& SummaryRows(const TLiftTask& t)
{
    static Memo<std::vector<SummaryRow>> memo;
    // The return type is spelled out because a lambda cannot deduce one from a braced list.
    return memo.get(
        [&t]() -> std::vector<SummaryRow> {
            if (t.Model1991)
                return { { Boxed("H", t.HM), QStringLiteral("25/H") },
                    { Boxed("V", t.VM), QStringLiteral("1-0.003*|V-75|") },
                    { Boxed("D", t.DM), QStringLiteral("0.82+4.5/D") },
                    { Boxed("F", t.FM), QCoreApplication::translate("AreaTexts", "TABLE") },
                    { Boxed("C", t.CM), QCoreApplication::translate("AreaTexts", "TABLE") },
                    { Boxed("A", t.AM), QStringLiteral("1-0.0032*A") } };
            // The 1981 guideline has no coupling or asymmetry multiplier, hence four rows instead
            // of six. CM and AM are in the key all the same, which at worst makes equal rows
            // again.
            return { { Boxed("H", t.HM), QStringLiteral("15/H") },
                { Boxed("V", t.VM), QStringLiteral("1-0.004*|V-75|") },
                { Boxed("D", t.DM), QStringLiteral("0.7+7.5/D") },
                { Boxed("F", t.FM), QCoreApplication::translate("AreaTexts", "TABLE") } };
        },
        t.Model1991, t.HM, t.VM, t.DM, t.FM, t.CM, t.AM, DisplayNumberStyle());
}

QString SummaryLoadConstant(const TLiftTask& t)
{
    return t.Model1991 ? Constant1991()
                       : Constant1981();
}

QString LiftingIndexNumber(double load, double limit)
{
    // A zero limit (every zero entry of the frequency table gives one) or one that is not
    // finite has no lifting index.
    const std::optional<double> index = LiftingIndex(load, limit);
    return index ? DisplayNumber(*index, 4, 2) : ToQString(UndefinedNumberText);
}

// Names the input value with its unit, then its multiplier. The multiplier comes from the task and
// is not worked out from the value, so the two belong together only if the task was computed for
// that value.
QString CurveDescription(const TLiftTask& t, LiftFactor kind, float value)
{
    if (!HasCurve(kind))
        return QString();
    // The factor's enum value indexes this list, the multipliers and the memos, so their order
    // must follow the enum, and HasCurve must hold only for values 0 to 3.
    static constexpr std::array<const char*, 4> Inputs { "H", "V", "D", "A" };
    const std::array<float, 4> multipliers { t.HM, t.VM, t.DM, t.AM };
    const size_t k = size_t(kind);
    const float multiplier = multipliers[k];
    // Each curve has its own memo; with a single one, describing the curves in turn would remake
    // the text every time. The unit needs no place in the key, as it depends on the factor alone.
    static std::array<Memo<QString>, 4> memos;
    return memos[k].get(
        [&] {
            return Spoken(QLatin1String(Inputs[k]) + QStringLiteral(" = ")
                + DisplayNumber(value, 4, 1) + QLatin1Char(' ') + ToQString(AxisOf(kind).unit)
                + QStringLiteral(", ") + QLatin1String(Inputs[k]) + QStringLiteral("M = ")
                + DisplayNumber(multiplier, 4, 2));
        },
        value, multiplier, DisplayNumberStyle());
}

QString LoadPanelDescription(const TLiftTask& t)
{
    static Memo<QString> memo;
    return memo.get(
        [&t] {
            QStringList lines { LoadPanelLoadLine(t),
                LoadPanelFrequencyLine(t) + QStringLiteral(", ") + LoadPanelDurationLine(t) };
            // An empty coupling line is left out, since joining it would end the text with a stray
            // semicolon.
            if (const QString coupling = LoadPanelCouplingLine(t); !coupling.isEmpty())
                lines.append(coupling);
            return Spoken(lines.join(QStringLiteral("; ")));
        },
        t.LoadKg, t.FrequencyIndex, t.DurationIndex, t.Model1991, t.CouplingIndex,
        DisplayNumberStyle());
}

QString SummaryDescription(const TLiftTask& t)
{
    static Memo<QString> memo;
    return memo.get(
        [&t] {
            QStringList lines { SummaryTitle(t) };
            // The rows come from their own memo, whose key is the same as this one's, so both are
            // remade for the same changes.
            for (const SummaryRow& row : SummaryRows(t))
                lines.append(row.boxed + QStringLiteral(", ") + row.formula);
            lines.append(SummaryLoadConstant(t));
            return Spoken(lines.join(QStringLiteral("; ")));
        },
        t.Model1991, t.HM, t.VM, t.DM, t.FM, t.CM, t.AM, DisplayNumberStyle());
}

namespace {

// The state is judged on the stored numbers, not the displayed ones: a limit of 20.04 and a load
// of 20.02 kg can both read 20.0 and still be within the limit.
QString MakeLimitChartDescription(const TLiftTask& t)
{
    const double limit = t.Limit;
    const double load = t.LoadKg;
    const QString loadText
        = QCoreApplication::translate("AreaTexts", "load %1 kg").arg(DisplayNumber(load, 4, 1));
    if (t.Model1991) {
        // The chart's own rule: green while the limit exceeds the load, or nothing is lifted.
        const bool within = limit > load || load == 0.0;
        // All the parts go into one arg call, which fills the places in a single pass, so a
        // percent sign inside a part is not taken for another place.
        return Spoken(QCoreApplication::translate("AreaTexts", "RWL %1 kg, %2, LI %3, %4").arg(DisplayNumber(limit, 4, 1),
            loadText, LiftingIndexNumber(load, limit),
            (within ? QCoreApplication::translate("AreaTexts", "within the limit") : QCoreApplication::translate("AreaTexts", "over the limit"))));
    }
    // The maximum permissible limit is three times the action limit. With an action limit of 10
    // kg, a load of 10 is within it, 10.5 is over it and 30 is already over the maximum. The
    // negated comparison also puts a limit that is not a number in the last group.
    const QString state = !(3.0 * limit > load)
        ? QCoreApplication::translate("AreaTexts", "over the maximum permissible limit")
        : load > limit ? QCoreApplication::translate("AreaTexts", "over the action limit")
                       : QCoreApplication::translate("AreaTexts", "within the action limit");
    return Spoken(QCoreApplication::translate("AreaTexts", "AL %1 kg, MPL %2 kg, %3, %4").arg(DisplayNumber(limit, 4, 1),
        DisplayNumber(3.0 * limit, 4, 1), loadText,
        state));
}

} // namespace

// Model, limit and load are enough as a key, because the index and the maximum limit follow from
// them.
QString LimitChartDescription(const TLiftTask& t)
{
    static Memo<QString> memo;
    return memo.get([&t] { return MakeLimitChartDescription(t); }, t.Model1991, t.Limit, t.LoadKg,
        DisplayNumberStyle());
}
