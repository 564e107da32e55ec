#pragma once
// The program's side of a radio session: the progress dialog and the
// password question of link/ui. What lies above the link (the main window's
// redraw, the embedded-message viewer, the end of an operation) is handed in
// as functions by whoever installs it.

#include "link/sessionui.h"

#include <QPointer>
#include <functional>

class FrmProgress;
class QWidget;

class DialogSessionUi : public SessionUi {
public:
    // `parent`: the window the dialogs belong to (the main window).
    explicit DialogSessionUi(QWidget* parent = nullptr);
    ~DialogSessionUi() override;

    void showProgress(int commOperation) override;
    bool progressVisible() const override;
    void setProgressValue(int percent) override;
    void closeProgress() override;
    void askPassword() override;
    void showEmbeddedMessage() override;
    void redrawData() override;
    void operationEnded(int commOperation, bool success) override;

    // The progress dialog while it is open, else nullptr.
    FrmProgress* progress() const { return progress_; }

    std::function<void()> embeddedViewer;  // shows FrmEMG modally
    std::function<void()> redraw;          // the main window's ShowListByData
    std::function<void(int, bool)> ended;

private:
    QPointer<QWidget> parent_;
    QPointer<FrmProgress> progress_;
};
