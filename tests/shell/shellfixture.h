#pragma once
// A main window over fresh default data, in English, shown offscreen. The
// language files are the shipped ones beside the test program.

#include "data/channeltable.h"
#include "data/defaults.h"
#include "data/freqtext.h"
#include "data/langtext.h"
#include "data/messages.h"
#include "data/state.h"
#include "link/testdata.h"
#include "platform/programfolder.h"
#include "data/ui/flexgrid.h"
#include "shell/gridstate.h"
#include "shell/mainwindow.h"
#include "support/freshdata.h"
#include "support/qtprint.h"
#include "support/testenv.h"
#include "variants/variant.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

// Fresh records and start-up values, as a new process has them after start-up.
inline void FreshData()
{
    ClearGridSelection();
    TestModeAvailable = false;
    TestModeOn = 0;
    FreshStartupData();
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreshData();
        Script().clear();
    }
    void TearDown() override
    {
        w.reset();
        UseLanguage(1);
    }

    FrmMain& open()
    {
        w = std::make_unique<FrmMain>();
        w->resize(1200, 800);
        w->show();
        QApplication::processEvents();
        return *w;
    }

    FlexGrid* grid(int i) const { return w->Grid(i); }
    QString cell(int g, int row, int col) const { return w->Grid(g)->TextMatrix(row, col); }

    static void key(QWidget* target, int k, Qt::KeyboardModifiers m = Qt::NoModifier,
                    const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, k, m, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, k, m, text);
        QApplication::sendEvent(target, &release);
    }
    // Types text into a widget character by character.
    static void type(QWidget* target, const QString& text)
    {
        for (QChar c : text)
            key(target, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    }

    // Opens the FM frequency editor on a row and types a new text.
    void editFmFrequency(int row, const QString& text)
    {
        grid(2)->SetCurrentCell(row, 1);
        w->MSFlexGrid1_DblClick(2);
        ASSERT_TRUE(w->Text2()->isVisible());
        w->Text2()->clear();
        type(w->Text2(), text);
    }

    std::unique_ptr<FrmMain> w;
};

// Writes a used FM preset.
inline void SetPreset(int index, const char* stored, int scan = 1)
{
    FmChannelRecord& f = RadioData.FmChannelTable[size_t(index)];
    f.FmChannelUsed = 1;
    f.FmFreq = stored;
    f.FmScanAdd = qint16(scan);
}

inline void ClearPresets()
{
    for (int i = 0; i < 99; ++i)
        RadioData.FmChannelTable[size_t(i)].FmChannelUsed = 0;
}
