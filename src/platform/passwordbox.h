#pragma once

class QLineEdit;

// Makes a box hide what is typed as a row of "*", whatever the style's own
// masking character is. The box keeps the star when it later switches
// between showing and hiding its text.
void ShowAsPassword(QLineEdit* box);
