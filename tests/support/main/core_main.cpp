// Entry point of the headless test programs.
#include "platform/processend.h"
#include "support/testenv.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    int code = 0;
    {
        // The application and environment live in this block so both are destroyed before
        // EndProcess runs.
        QCoreApplication app(argc, argv);
        TestEnvironment env;
        code = RUN_ALL_TESTS();
    }
    return EndProcess(code);
}
