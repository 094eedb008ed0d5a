#include "ui/qt/posledni_form.h"

Tposledni_form::Tposledni_form(QWidget* parent) : QWidget(parent, Qt::Window) { setObjectName("posledni_form"); }
