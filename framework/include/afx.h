// Core of the framework: objects and run-time classes, CString, TRACE, files.
#pragma once
#include <panelframe/config.h>
#include <panelframe/object.h>
#include <panelframe/cstring.h>
#include <panelframe/trace.h>
#include <panelframe/file.h>
