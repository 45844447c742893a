#include "records/dbcontrols/QNDBNotebook.h"

// Defines the notebook's class info with QNFieldOnlyProperties as its published properties.
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBNotebook, TQNNotebook, QNFieldOnlyProperties<TQNDBNotebook>)
