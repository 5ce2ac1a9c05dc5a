#pragma once

#include <QStringList>

namespace perivane::test {

/// Runs a program to its end and returns what it has printed. Fails the test when the program fails.
QString output_of(const QString& program, const QStringList& arguments);

/// What an independent reader finds in a PDF file: the words of each page, with one blank between them.
QStringList pdf_pages(const QString& path);

}  // namespace perivane::test
