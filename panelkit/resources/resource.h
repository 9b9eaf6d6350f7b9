// Resource IDs of panelkit.dll.
#pragma once
