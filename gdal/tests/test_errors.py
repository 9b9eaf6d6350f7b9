"""The system's reason for a failure reaches the user of the terralith
command: a target it may not write, a disk that is full."""

import errno
import os
import stat
import unittest

from gis_support import COMMAND, TempFolderCase, run, sample


class SystemReasons(TempFolderCase):
    def refused_target(self):
        """A MapGIS file name that the system refuses to create, and the
        system's own words for why. Root ignores file modes: a folder of the
        kernel's, where no one may create files, stands in for a read-only one."""
        if os.geteuid() != 0:
            locked = self.path("locked")
            os.mkdir(locked)
            os.chmod(locked, stat.S_IRUSR | stat.S_IXUSR)
            self.addCleanup(os.chmod, locked, stat.S_IRWXU)
            target = os.path.join(locked, "roads.WL")
        else:
            target = "/sys/terralith-refused.WL"
        try:
            os.close(os.open(target, os.O_RDWR | os.O_CREAT | os.O_TRUNC))
            os.unlink(target)
            self.skipTest(f"{target} can be created here")
        except OSError as e:
            return target, os.strerror(e.errno)

    def test_a_target_that_may_not_be_written_says_permission_denied(self):
        target, reason = self.refused_target()
        self.assertEqual(reason, os.strerror(errno.EACCES), "the place refuses for want of permission")
        status, _, err = run(COMMAND, "convert", sample("roads.WL"), target, check=False)
        self.assertNotEqual(status, 0)
        self.assertIn(f"cannot create '{target}': Permission denied", err)

    def test_a_full_disk_says_no_space_left_on_device(self):
        if not os.path.exists("/dev/full"):
            self.skipTest("no /dev/full here")
        # The MapGIS name leads to the device that is always full.
        target = self.path("roads.WL")
        os.symlink("/dev/full", target)
        status, _, err = run(COMMAND, "convert", sample("roads.WL"), target, check=False)
        self.assertNotEqual(status, 0)
        self.assertIn("No space left on device", err)
        self.assertIn(f"cannot write '{target}'", err)


if __name__ == "__main__":
    unittest.main()
