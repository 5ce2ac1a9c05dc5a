/*
 * Runs an external program to its end and hands back its output as text, which the PDF reader cuts
 * into pages.
 */
#include "harness/tools.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace perivane::test {

QString output_of(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << " has failed: " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QStringList pdf_pages(const QString& path) {
    QStringList pages;
    for (const QString& page : output_of("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"}).split('\f'))
        pages << page.simplified();
    // The program ends each page with a form feed, so the split leaves one empty piece behind the
    // last page.
    pages.removeLast();
    return pages;
}

}  // namespace perivane::test
