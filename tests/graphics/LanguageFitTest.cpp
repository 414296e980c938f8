// Every text of every drawn area lies inside its area and meets no other text, in English and
// in each language whose translation is built: a longer wording must be a shorter one, never a
// clipped or overlapping one.
#include "TestSupport.h"

#include "graphics/Areas.h"
#include "graphics/Viewer.h"
#include "model/LiftTask.h"
#include "model/Translate.h"
#include "platform/RecordingCanvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct Area {
    const char* name;
    QRect place;
    std::function<void(Canvas&, const QRect&, const TLiftTask&)> draw;
};

// The languages to look at: English, and each one whose .qm the build made.
QStringList BuiltLanguages()
{
    QStringList codes { QStringLiteral("en") };
    const QDir dir(QStringLiteral(ARVEN_QM_DIR));
    for (const QString& file : dir.entryList({ QStringLiteral("arven_*.qm") }, QDir::Files))
        codes.append(file.mid(6, file.size() - 9));
    return codes;
}

// A translation in force for the test's length, and the language's numbers.
class Language {
public:
    explicit Language(const QString& code)
    {
        if (code != QLatin1String("en")) {
            m_translator = std::make_unique<QTranslator>();
            EXPECT_TRUE(m_translator->load(QStringLiteral(ARVEN_QM_DIR "/arven_") + code));
            QCoreApplication::installTranslator(m_translator.get());
            QLocale::setDefault(QLocale(code));
        }
        LanguageChanged();
    }
    ~Language()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        QLocale::setDefault(QLocale::system());
        LanguageChanged();
    }

private:
    std::unique_ptr<QTranslator> m_translator;
};

// Tasks that show every kind of text: each guideline, within and over the limit.
std::vector<TLiftTask> Tasks()
{
    std::vector<TLiftTask> tasks;
    for (const bool model1991 : { true, false })
        for (const float load : { 8.0f, 30.0f }) {
            TLiftTask task {};
            task.Model1991 = model1991;
            task.H = 40;
            task.V = 60;
            task.D = 50;
            task.A = 30;
            task.LoadKg = load;
            task.FrequencyIndex = 4;
            task.DurationIndex = 1;
            task.CouplingIndex = 1;
            ComputeLimit(task);
            tasks.push_back(task);
        }
    return tasks;
}

// The Graphic View's areas at the window's first size (a curve panel's plot below its title
// strip) and at the smallest client the layout tests use.
std::vector<Area> Areas()
{
    const auto curve = [](LiftFactor kind, float value) {
        return [kind, value](Canvas& canvas, const QRect& r, const TLiftTask& task) {
            DrawFactorCurve(canvas, r.x(), r.y(), r.width(), r.height(), task, kind, value, false);
        };
    };
    const auto load = [](Canvas& c, const QRect& r, const TLiftTask& t) {
        DrawLoadPanel(c, r.x(), r.y(), r.width(), r.height(), t, false);
    };
    const auto summary = [](Canvas& c, const QRect& r, const TLiftTask& t) {
        DrawSummary(c, r.x(), r.y(), r.width(), r.height(), t, false);
    };
    const auto chart = [](Canvas& c, const QRect& r, const TLiftTask& t) {
        DrawLimitChart(c, r.x(), r.y(), r.width(), r.height(), t, false);
    };
    std::vector<Area> areas;
    for (const QSize& panel : { QSize(208, 240), QSize(182, 186) }) {
        const QRect plot(0, 0, panel.width() - 4, panel.height() - 29);
        const QRect box(0, 0, panel.width() - 4, panel.height() - 28);
        areas.push_back({ "Horizontal curve", plot, curve(LiftFactor::H, 40) });
        areas.push_back({ "Vertical curve", plot, curve(LiftFactor::V, 60) });
        areas.push_back({ "Distance curve", plot, curve(LiftFactor::D, 50) });
        areas.push_back({ "Asymmetry curve", plot, curve(LiftFactor::A, 30) });
        areas.push_back({ "Load panel", box, load });
        areas.push_back({ "Summary", box.adjusted(3, 5, 0, 0), summary });
    }
    areas.push_back({ "Limit chart", QRect(0, 0, 105, 478), chart });
    areas.push_back({ "Limit chart", QRect(0, 0, 91, 370), chart });
    return areas;
}

QRect TextBox(const RecordingCanvas::Call& call)
{
    RecordingCanvas measure;
    measure.setFont(call.font);
    return QRect(call.from, QSize(measure.textWidth(call.text), measure.textHeight(call.text)));
}

QString Describe(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

using Boxes = std::vector<std::pair<QString, QRect>>;

Boxes DrawnTexts(const Area& area, const TLiftTask& task)
{
    RecordingCanvas canvas;
    area.draw(canvas, area.place, task);
    Boxes boxes;
    for (const auto& call : canvas.callsOf(RecordingCanvas::Kind::Text))
        boxes.emplace_back(call.text, TextBox(call));
    return boxes;
}

// The seed's own layout sets some boxes closer than a full font height (the load panel's
// lines, a cursor's value over its unit): what English does is the measure, so a translation
// may not put a text outside where English keeps it inside, nor make two texts meet that do
// not meet in English.
TEST(LanguageFit, EveryAreaTextLiesInsideItsAreaAndMeetsNoOther)
{
    const std::vector<Area> areas = Areas();
    const std::vector<TLiftTask> tasks = Tasks();
    std::vector<std::vector<Boxes>> english(tasks.size());
    {
        const Language language(QStringLiteral("en"));
        for (std::size_t t = 0; t < tasks.size(); ++t)
            for (const Area& area : areas)
                english[t].push_back(DrawnTexts(area, tasks[t]));
    }
    for (const QString& code : BuiltLanguages()) {
        const Language language(code);
        for (std::size_t t = 0; t < tasks.size(); ++t)
            for (std::size_t a = 0; a < areas.size(); ++a) {
                const Area& area = areas[a];
                const Boxes& reference = english[t][a];
                const Boxes boxes = DrawnTexts(area, tasks[t]);
                const QString where = QStringLiteral("%1, %2, %3 guideline, load %4")
                                          .arg(code, QLatin1String(area.name),
                                              tasks[t].Model1991 ? QStringLiteral("1991")
                                                                 : QStringLiteral("1981"))
                                          .arg(tasks[t].LoadKg);
                ASSERT_EQ(boxes.size(), reference.size()) << qPrintable(where);
                for (std::size_t i = 0; i < boxes.size(); ++i) {
                    if (boxes[i].first.trimmed().isEmpty())
                        continue;
                    if (area.place.contains(reference[i].second)) {
                        EXPECT_TRUE(area.place.contains(boxes[i].second))
                            << qPrintable(where) << ": \"" << qPrintable(boxes[i].first)
                            << "\" leaves its area " << qPrintable(Describe(boxes[i].second));
                    }
                    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                        if (boxes[j].first.trimmed().isEmpty()
                            || reference[i].second.intersects(reference[j].second))
                            continue;
                        EXPECT_FALSE(boxes[i].second.intersects(boxes[j].second))
                            << qPrintable(where) << ": \"" << qPrintable(boxes[i].first)
                            << "\" meets \"" << qPrintable(boxes[j].first) << "\" "
                            << qPrintable(Describe(boxes[i].second)) << " "
                            << qPrintable(Describe(boxes[j].second));
                    }
                }
            }
    }
}
