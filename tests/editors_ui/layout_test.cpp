// The channel and option editors show every list item whole, in either
// language.
#include "editorfixture.h"
#include "editors/frmchedit.h"
#include "editors/frmoption.h"
#include "support/combofit.h"

#include <QComboBox>

namespace {

class EditorLayout : public EditorTest {};

}  // namespace

TEST_F(EditorLayout, VisibleListsShowTheirWidestItemWhole)
{
    for (int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        UseLanguage(lang);
        PutChannel(1);
        CurrentChannelNo = 1;
        FrmCHEdit channel;
        ExpectVisibleListsShowTheirItems(channel);
        // The squelch list offers a subset of the five modes per channel; any
        // of them may be the one shown.
        const auto* squelch = channel.findChild<QComboBox*>("Combo1_9");
        const auto* modes = channel.findChild<QComboBox*>("Combo1_11");
        ASSERT_TRUE(squelch && modes);
        EXPECT_GE(squelch->width(), ComboWidthFor(*squelch, ComboItems(*modes)));
        FrmOption options;
        ExpectVisibleListsShowTheirItems(options);
    }
}
