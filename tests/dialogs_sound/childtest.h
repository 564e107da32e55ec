#pragma once
// Runs one test of this test program in a child process: a fresh start of
// the program, or one with another environment. The child runs only when
// ZR_SOUND_CHILD is set; the parent checks that it passed.

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

// True inside the child.
inline bool IsSoundChild()
{
    return !qEnvironmentVariableIsEmpty("ZR_SOUND_CHILD");
}

// Starts test `name` ("Suite.Test") in `child`, with `env`; the child's
// output and errors come merged.
inline void StartChild(QProcess& child, const QString& name, QProcessEnvironment env)
{
    env.insert(QStringLiteral("ZR_SOUND_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + name});
}

// True when the child's output says that test `name` passed.
inline bool ChildTestPassed(const QString& out, const QString& name)
{
    return out.contains(QStringLiteral("[       OK ] ") + name);
}

// Runs test `name` in a child with `env` and expects it to pass.
inline void ExpectChildPasses(const QString& name, QProcessEnvironment env)
{
    QProcess child;
    StartChild(child, name, std::move(env));
    ASSERT_TRUE(child.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    std::printf("%s", qPrintable(out));
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(ChildTestPassed(out, name)) << out.toStdString();
}
