// A modal side window with a tool-window border and no title-bar buttons: it opens centred
// on the screen and closes only with its one button. Its controls are made when it is first
// polished, before its first showing, so that a window nobody opens costs nothing at start-up.
#pragma once
#include <QDialog>
#include <QSize>

class NastrojoveOkno : public QDialog {
    Q_OBJECT
public:
    // `vnejsi`: the window's outer size, by which it is centred.
    NastrojoveOkno(QWidget* parent, QSize vnejsi);

protected:
    // Makes the controls; runs once.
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
