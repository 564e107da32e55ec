// The settings dialogs lay their labels before their lists so that no
// caption is cut or overlaps its list, in either language.
#include "dialogfixture.h"

#include "dialogs/frmalert.h"
#include "dialogs/frmscan.h"
#include "dialogs/frmtonetips.h"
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

TEST_F(DialogLayout, VisibleListsShowTheirWidestItemWhole)
{
    for (int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        UseLanguage(lang);
        FrmScan scan;
        ExpectVisibleListsShowTheirItems(scan);
        FrmAlert alert;
        ExpectVisibleListsShowTheirItems(alert);
        FrmToneTips tips;
        ExpectVisibleListsShowTheirItems(tips);
    }
}
