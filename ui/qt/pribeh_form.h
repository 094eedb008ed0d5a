// The story window: how it all began.
#pragma once
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class Tpribeh_form : public QDialog {
    Q_OBJECT
public:
    explicit Tpribeh_form(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* e) override;

private slots:
    void Button1Click();

private:
    QPlainTextEdit* Memo1_ = nullptr;
    QPushButton* Button1_ = nullptr;
};
