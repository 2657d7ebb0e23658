#pragma once
/// Runs a file dialog modally and leaves nothing of it on screen: a path typed into Qt's own
/// dialog and confirmed with Enter can leave the name field's completion list open, a
/// top-level pop-up of its own that would stay over the window until the next click.

class QFileDialog;

/// QFileDialog::exec(), then every completion list of the dialog hidden.
int runFileDialog(QFileDialog *dialog);
