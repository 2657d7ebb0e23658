#include "D_ColorChoice.h"

TDialog_ColorChoice *Dialog_ColorChoice = nullptr;

TDialog_ColorChoice::TDialog_ColorChoice(QWidget *parent) : QWidget(parent, Qt::FramelessWindowHint) {}
