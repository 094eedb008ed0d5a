#include "ui/qt/prikazy_form.h"

Tprikazy_form::Tprikazy_form(QWidget* parent) : QDialog(parent) { setObjectName("prikazy_form"); }
void Tprikazy_form::Button1Click() { accept(); }
