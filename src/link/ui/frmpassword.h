#pragma once
// The radio password question: a masked box of at most 4 characters that
// starts with the password entered last.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class FrmPassWord : public QDialog {
    Q_OBJECT
public:
    explicit FrmPassWord(const QString& lastPassword, QWidget* parent = nullptr);

    // Shows the dialog modally with `enteredPassWord`; on OK replaces it with
    // the typed text (trailing blanks removed) and returns true; Cancel or
    // the close box leave it and return false.
    static bool Ask(QString& enteredPassWord, QWidget* parent = nullptr);

    // The typed text as OK stores it.
    QString EnteredText() const;

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

    void CommandOK_Click();
    void CommandCancel_Click();

private:
    void SetPassWordCaptions();
};
