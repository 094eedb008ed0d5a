#include "ui/qt/napoveda_form.h"

Tnapoveda_form::Tnapoveda_form(QWidget* parent) : QDialog(parent) { setObjectName("napoveda_form"); }
void Tnapoveda_form::RichEdit1Change() {}
bool Tnapoveda_form::event(QEvent* e) { return QDialog::event(e); }
