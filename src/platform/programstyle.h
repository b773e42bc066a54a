#pragma once

class QStyle;

// The program's style: the platform's own, except that the icons of a title
// bar's buttons (restore, minimise, maximise, close) are read only when one
// is first drawn. Every child window frame asks for them when it is made, and
// reading them probes every image plugin, while the program's child windows
// are frameless and maximised and never draw them.
QStyle* NewProgramStyle();

