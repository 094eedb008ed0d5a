#include "ui/qt/pribeh_form.h"

Tpribeh_form::Tpribeh_form(QWidget* parent) : QDialog(parent) { setObjectName("pribeh_form"); }
void Tpribeh_form::resizeEvent(QResizeEvent* e) { QDialog::resizeEvent(e); }
void Tpribeh_form::Button1Click() { accept(); }
