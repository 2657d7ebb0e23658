#pragma once
/// The pop-up colour chooser. Created once after the main window, hidden until a colour
/// button asks for it, and reached through Dialog_ColorChoice.

#include <QWidget>

class TDialog_ColorChoice : public QWidget {
    Q_OBJECT
public:
    explicit TDialog_ColorChoice(QWidget *parent = nullptr);
};

/// The one chooser of the application; null until start-up creates it.
extern TDialog_ColorChoice *Dialog_ColorChoice;
