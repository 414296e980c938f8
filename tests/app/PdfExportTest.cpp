// The exported sheet is written whole or not at all, and a failure is said.
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "platform/PdfFile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace {

// A file that cannot be opened reads as empty, so a missing sheet fails the checks for its first
// and last bytes instead of stopping the test.
QByteArray Contents(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns nothing because ASSERT_TRUE can stand only in a void function. The bytes reach the disk
// when the QFile is destroyed on return.
void Write(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(PdfExport, FailedWriteIsReportedAndTheOldFileSurvives)
{
    auto form = StartMainWindow();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath("sheet.pdf");
    const QByteArray previous = "%PDF-1.4 an earlier, complete sheet\n%%EOF\n";
    Write(target, previous);

    QString error;
    // Starts as true, so the check below passes only if ExportPdf itself returned false.
    bool written = true;
    {
        // The inner block ends the limit before the later exports, which need room to write a
        // whole sheet.
        const FileSizeLimit limit(4096);
        written = form->ExportPdf(target, error);
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(error.contains(target)) << error.toStdString();
    EXPECT_TRUE(error.contains("File too large")) << error.toStdString();
    EXPECT_EQ(Contents(target), previous);
    // The listing holds every plain file in the folder, so a half-written one under another name
    // would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "sheet.pdf" })
        << "no temporary file is left behind";

    // The words every writer uses where the folder is missing.
    const QString nowhere = dir.filePath("missing/sheet.pdf");
    EXPECT_FALSE(form->ExportPdf(nowhere, error));
    EXPECT_EQ(error,
        QStringLiteral("The file \"%1\" cannot be written: its folder does not exist.")
            .arg(nowhere));

    // With room again the same export replaces the old file by a whole sheet.
    ASSERT_TRUE(form->ExportPdf(target, error)) << error.toStdString();
    const QByteArray sheet = Contents(target);
    EXPECT_TRUE(sheet.startsWith("%PDF"));
    // trimmed() drops the line end that may follow the end marker.
    EXPECT_TRUE(sheet.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "sheet.pdf" });
}

TEST(PdfExport, NameWithoutExtensionGetsPdf)
{
    // Only the last part of the path decides: the dot in the folder "v1.2" is no extension, "PDF"
    // in capitals counts as one, and an empty name stays empty.
    const std::pair<const char*, const char*> cases[] = { { "/tmp/sheet", "/tmp/sheet.pdf" },
        { "/tmp/sheet.pdf", "/tmp/sheet.pdf" }, { "/tmp/sheet.PDF", "/tmp/sheet.PDF" },
        { "/tmp/v1.2/sheet", "/tmp/v1.2/sheet.pdf" }, { "", "" } };
    for (const auto& [typed, saved] : cases)
        EXPECT_EQ(WithPdfSuffix(typed), saved) << typed;

    auto form = StartMainWindow();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Registered before trigger(), because the modal dialog runs inside that call.
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(dir.filePath("typed"));
        // QFileDialog::accept is protected, so the slot is called by its name.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    form->ExportPdf1->trigger();
    EXPECT_TRUE(Contents(dir.filePath("typed.pdf")).startsWith("%PDF"));
    EXPECT_FALSE(QFile::exists(dir.filePath("typed")));
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join("; ").toStdString();
}

} // namespace
