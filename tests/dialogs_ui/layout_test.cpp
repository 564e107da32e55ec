// The settings dialogs lay their labels before their lists so that no
// caption is cut or overlaps its list, in either language.
#include "dialogfixture.h"

#include "dialogs/frmalert.h"
#include "dialogs/frmscan.h"
#include "support/combofit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

class DialogLayout : public DialogTest {};

template <class Dialog>
void ExpectLabelsFit(const Dialog& dlg)
{
    for (size_t i = 0; i < dlg.Label1.size(); ++i) {
        const QLabel* label = dlg.Label1[i];
        const QComboBox* combo = dlg.Combo1[i];
        if (label->isHidden())
            continue;
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_GE(label->x(), 0);
        EXPECT_GE(label->width(), label->sizeHint().width());
        EXPECT_LT(label->geometry().right(), combo->x());
        EXPECT_EQ(label->geometry().center().y(), combo->geometry().center().y());
        EXPECT_LE(combo->geometry().right(), dlg.width());
    }
    EXPECT_LE(dlg.CommandCancel->geometry().right(), dlg.width());
    EXPECT_LE(dlg.CommandCancel->geometry().bottom(), dlg.height());
    EXPECT_LT(dlg.CommandOK->geometry().right(), dlg.CommandCancel->x());
}

// Each item fits the list: a list as wide as a fresh list holding the same
// items asks for.
template <size_t N>
void ExpectItemsFit(const std::array<QComboBox*, N>& lists)
{
    for (const QComboBox* combo : lists) {
        if (!combo->isHidden() && combo->count() > 0)
            ExpectListShowsItsItems(*combo);
    }
}

}  // namespace

TEST_F(DialogLayout, LabelsStandWholeBeforeTheirLists)
{
    for (int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        UseLanguage(lang);
        FrmScan scan;
        ExpectLabelsFit(scan);
        FrmAlert alert;
        ExpectLabelsFit(alert);
    }
}

// Every item of a dialog's visible lists shows whole in its closed list, in
// either language.
TEST_F(DialogLayout, ListItemsShowWhole)
{
    UseChannels({1, 2});
    RadioData.Signalling.Scan.ScanMode = 1;
    RadioData.Signalling.Scan.PriorityMode = 3;  // the revert list holds every item
    for (int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        UseLanguage(lang);
        FrmScan scan;
        ExpectItemsFit(scan.Combo1);
        FrmAlert alert;
        ExpectItemsFit(alert.Combo1);
    }
}
