#pragma once
// The progress of a read or write. It has no buttons and cannot be closed
// by the user: the session closes it when the operation ends.

#include <QDialog>

class QLabel;
class QProgressBar;

class FrmProgress : public QDialog {
    Q_OBJECT
public:
    // `operation`: 1 read, 2 write (the window title says which).
    explicit FrmProgress(int operation, QWidget* parent = nullptr);

    // The bar at `percent` and the percentage beside it ("37%").
    void SetProgressValue(int percent);
    // Closes the dialog; the only way it closes.
    void CloseProgress();

    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

    // The window title and caption of an operation in the current language.
    static QString OperationTitle(int operation);
    static QString ProgressLabelText();

signals:
    // Emitted once, when the dialog is first shown.
    void loaded();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ChangShowByLanguage();

    int operation_;
    bool closing_ = false;
    bool loadedOnce_ = false;
};
