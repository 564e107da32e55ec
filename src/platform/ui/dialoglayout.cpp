#include "platform/ui/dialoglayout.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// Room beside the title in a window manager's title bar, in lines of the
// title's font: the window icon, the close, maximise and minimise buttons and
// the frame's margins.
constexpr int TitleBarRoomLines = 8;

// Sizes a spacer to the title of the window it watches.
class TitleWidthKeeper : public QObject {
public:
    TitleWidthKeeper(QWidget* window, QGridLayout* grid)
        : QObject(window), window_(window), grid_(grid),
          spacer_(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum))
    {
        grid->addItem(spacer_, grid->rowCount(), 0, 1, qMax(1, grid->columnCount()));
        update();
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == window_ && e->type() == QEvent::WindowTitleChange)
            update();
        return false;
    }

private:
    void update()
    {
        int width = TitleBarWidth(window_->windowTitle());
        if (const QScreen* screen = window_->screen())
            width = qMin(width, screen->availableGeometry().width());
        spacer_->changeSize(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        grid_->invalidate();
    }

    QWidget* window_;
    QGridLayout* grid_;
    QSpacerItem* spacer_;  // owned by the grid
};

}  // namespace

int TitleBarWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + TitleBarRoomLines * metrics.height();
}

void KeepTitleVisible(QWidget* window, QGridLayout* grid)
{
    new TitleWidthKeeper(window, grid);
}

OkCancelButtons LayOutOneFieldDialog(QDialog* dialog, QLabel* label, QWidget* field)
{
    OkCancelButtons b{new QPushButton(dialog), new QPushButton(dialog)};
    b.ok->setObjectName(QStringLiteral("CommandOK"));
    b.cancel->setObjectName(QStringLiteral("CommandCancel"));
    label->setBuddy(field);

    auto* grid = new QGridLayout(dialog);
    grid->addWidget(label, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(field, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b.ok);
    buttons->addWidget(b.cancel);
    grid->addLayout(buttons, 1, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    KeepTitleVisible(dialog, grid);
    NoDefaultButtons(dialog);
    return b;
}

int ClosedListTextRoom(const QComboBox& list, int width)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    option.frame = list.hasFrame();
    option.rect = QRect(0, 0, width, list.sizeHint().height());
    const QRect field =
        list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
    // The text starts one pixel in from each side of the field.
    return field.width() - 2;
}

void KeepListItemsWhole(QComboBox* list)
{
    const QFontMetrics metrics = list->fontMetrics();
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(list->itemText(i)));

    // Widen the list until its field holds the widest text; the field grows
    // with the list, so this ends after a step or two.
    int width = list->sizeHint().width();
    for (int step = 0; step < 8; ++step) {
        const int lacking = widest - ClosedListTextRoom(*list, width);
        if (lacking <= 0)
            break;
        width += lacking;
    }
    list->setMinimumWidth(width);
}

void NoDefaultButtons(QDialog* dialog)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        b->setDefault(false);
        b->setAutoDefault(false);
    }
}
