#pragma once

class QComboBox;

// Makes a drop-down box editable in the way the shop's boxes work: what the
// operator types stays exactly as typed (no completion, no change of case),
// is never added to the list and is never taken as a choice from the list,
// not even when it spells one of the items or the focus leaves the box. Only
// a pick from the list (the drop-down, the arrow keys, the wheel) reports
// activated(), so a window that stores a choice on activated() stores picks
// only. A text longer than the box shows from its first letter, except while
// the operator types in it. Its open list is as wide as its longest item.
void ConfigureChoiceBox(QComboBox* box);
