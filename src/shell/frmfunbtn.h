#pragma once
// The key picker of the function options: nine pictures of the radio's keys;
// a click picks one and closes the picker.

#include <QDialog>
#include <array>

class QToolButton;

// The picked key: the caller primes it, a click on picture i sets it to i,
// closing the picker any other way leaves it.
extern int PickedDigit;

class FrmFunBTN : public QDialog {
    Q_OBJECT
public:
    explicit FrmFunBTN(QWidget* parent = nullptr);

    static constexpr int KeyCount = 9;
    // The legends of the pictures: FUN, FM/H·L, MHz, SC/SKP, V/M, VOL−, VOL+, DCT, NONE.
    static QString KeyLegend(int index);

    std::array<QToolButton*, KeyCount> Picture1{};

    void Picture1_Click(int index);
};
