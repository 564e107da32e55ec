#pragma once
// The model and band: shows the model of this build and lets the user choose
// another frequency band, which replaces all data with fresh data of that band.

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;

class FrmModel : public QDialog {
    Q_OBJECT
public:
    explicit FrmModel(QWidget* parent = nullptr);

    // Combo1(0): the model (one item, disabled); Combo1(1): the bands.
    std::array<QComboBox*, 2> Combo1{};
    std::array<QLabel*, 2> Label1{};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

    // Another band than the current one: after the warning's OK, takes the
    // band and resets all data to the new band's fresh data.
    void CommandOK_Click();
    void CommandCancel_Click();
};
