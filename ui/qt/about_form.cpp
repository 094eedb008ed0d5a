#include "ui/qt/about_form.h"

Tabout_form::Tabout_form(QWidget* parent) : QDialog(parent) { setObjectName("about_form"); }
void Tabout_form::Button1Click() { accept(); }
