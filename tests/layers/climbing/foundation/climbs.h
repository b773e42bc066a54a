#pragma once

// The layer check must refuse this folder: a foundation header reaching up
// into the shell.
#include "platform/form.h"
#include "shell/frmutama.h"
