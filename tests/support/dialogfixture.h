#pragma once
// A fresh data state with the shipped language files for the tests of one
// dialog, and loading or showing it.

#include "data/channeltable.h"
#include "data/defaults.h"
#include "data/state.h"
#include "platform/programfolder.h"
#include "support/freshdata.h"
#include "support/testenv.h"
#include "variants/variant.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

template <class Form>
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SelectVariant(UhfVariant());
        SetProgramFolder(QString());
        setLanguage(1);
        RadioData = RadioDataRecord();
        ChannelTable = ChannelTableArray();
        InitStartupDefaults();
        InitDefaultData();
        EngineeringMode = 0;
        Script().clear();
    }
    void TearDown() override
    {
        dialog.reset();
        setLanguage(1);
        EngineeringMode = 0;
    }

    static void setLanguage(int index) { UseLanguage(index); }

    // Loads the dialog without showing it, as the printed report does.
    Form* load()
    {
        dialog = std::make_unique<Form>();
        return dialog.get();
    }
    // Loads and shows the dialog (for focus, clicks and in-cell editors).
    Form* show()
    {
        load();
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->activateWindow();
        QApplication::processEvents();
        return dialog.get();
    }

    std::unique_ptr<Form> dialog;
};
