#pragma once
// A temporary program folder for the shell's tests: the language files of
// the build, nothing else unless a test adds it; the per-user stores in a
// temporary folder too; a scripted list of serial ports.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A path below the program folder.
    QString programFile(const QString& relative) const;
    void writeFile(const QString& relative, const QByteArray& bytes) const;
    QByteArray readFile(const QString& path) const;
    // The whole start-up before the main window, as the program runs it, in
    // the locale `locale` ("en_US", "zh_CN").
    void startUp(const char* locale = "en_US");
    // Makes the current data differ from the saved state.
    static void ModifyData();

    QStringList ports{QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0")};
    std::unique_ptr<QTemporaryDir> programDir;
    std::unique_ptr<QTemporaryDir> userDir;
};
