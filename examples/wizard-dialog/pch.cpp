// pch.cpp: the source file of the precompiled header.

#include "pch.h"
