// A modal side window with a tool-window border and no title-bar buttons: it opens centred
// on the screen and closes only with its one button.
#pragma once
#include <QDialog>
#include <QSize>

class NastrojoveOkno : public QDialog {
    Q_OBJECT
public:
    // `vnejsi`: the window's outer size, by which it is centred.
    NastrojoveOkno(QWidget* parent, QSize vnejsi);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

protected slots:
    void Button1Click();

private:
    QSize vnejsi_;
};
