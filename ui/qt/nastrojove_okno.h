// A modal side window with a tool-window border and no title-bar buttons: it opens centred
// on the screen and closes only with its one button. Its controls are made when it is first
// polished or shown, or after the main window's first frame, so that they cost the main
// window's first frame nothing.
#pragma once
#include <QDialog>
#include <QSize>

class NastrojoveOkno : public QDialog {
    Q_OBJECT
public:
    // `vnejsi`: the window's outer size, by which it is centred.
    NastrojoveOkno(QWidget* parent, QSize vnejsi);
    // Makes the controls unless they are made. Once the main window has been shown, this
    // window may count as polished without them (see vzhled::odlozitOkna): ask for them here,
    // not through ensurePolished().
    void zajisti();
    void setVisible(bool viditelne) override;

protected:
    // Makes the controls; runs once, from zajisti().
    virtual void postav() = 0;
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

protected slots:
    void Button1Click();

private:
    QSize vnejsi_;
    bool postaveno_ = false;
};
