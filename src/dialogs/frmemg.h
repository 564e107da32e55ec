#pragma once
// The embedded-message viewer: the radio's factory and dealer information
// (EmbeddedInfo) in disabled boxes, filled when the form is created, so the
// printed report can read it without showing it. Nothing here can be changed.

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FrmEMG : public QDialog {
    Q_OBJECT
public:
    explicit FrmEMG(QWidget* parent = nullptr);

    // Shows a new viewer modally (after a successful embedded-message read).
    static void ShowModal(QWidget* parent);

    // Copies EmbeddedInfo into the controls.
    void ShowByData();

    // Text1(i) for i = 0..12; Text1(4), the maintenance reason, has several
    // lines and is Text1_4 below.
    QLineEdit* Text1(int i) const { return text1_[size_t(i)]; }
    QPlainTextEdit* Text1_4 = nullptr;
    std::array<QComboBox*, 2> Combo1{};
    QLabel* Label2 = nullptr;
    std::array<QLabel*, 15> Label1{};
    QGroupBox* Frame1 = nullptr;
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandHelp = nullptr;

    void CommandClose_Click();

private:
    void SetCaptions();

    std::array<QLineEdit*, 13> text1_{};
};
