// The signalling dialogs show every list item whole and keep their labels
// clear of other controls, in both languages.
#include "signalling/frm2tone.h"
#include "signalling/frm5tone.h"
#include "signalling/frmdtmf.h"
#include "support/combofit.h"
#include "support/dialogfixture.h"

#include <QLabel>

namespace {

// No visible label covers another visible control of the same parent.
void ExpectLabelsClear(const QWidget& form)
{
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&form) || label->text().isEmpty() || label->objectName().isEmpty())
            continue;
        for (const QObject* o : label->parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(o);
            if (!other || other == label || other->objectName().isEmpty() || !other->isVisibleTo(&form)
                || qobject_cast<const QLabel*>(other))
                continue;
            EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                << label->objectName().toStdString() << " covers " << other->objectName().toStdString();
        }
    }
}

template <class Form>
class SignallingLayout : public DialogTest<Form> {};
using Forms = ::testing::Types<FrmDTMF, Frm2Tone, Frm5Tone>;
TYPED_TEST_SUITE(SignallingLayout, Forms);

}  // namespace

TYPED_TEST(SignallingLayout, ListsShowTheirItemsAndLabelsStayClear)
{
    for (int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        this->setLanguage(lang);
        this->show();
        ExpectVisibleListsShowTheirItems(*this->dialog);
        ExpectLabelsClear(*this->dialog);
        // What starts inside the window ends inside it (some controls stand
        // outside it by design and are never seen).
        for (const QWidget* w : this->dialog->template findChildren<QWidget*>()) {
            if (w->parentWidget() == this->dialog.get() && w->isVisibleTo(this->dialog.get())
                && w->y() < this->dialog->height() && w->x() < this->dialog->width()) {
                EXPECT_LE(w->geometry().right(), this->dialog->width()) << w->objectName().toStdString();
            }
        }
    }
}
