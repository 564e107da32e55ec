// Entry point of the widget test programs (run with QT_QPA_PLATFORM=offscreen).
#include "platform/processend.h"
#include "support/testenv.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int code = 0;
    {
        QApplication app(argc, argv);
        TestEnvironment env;
        code = RUN_ALL_TESTS();
    }
    return EndProcess(code);
}
