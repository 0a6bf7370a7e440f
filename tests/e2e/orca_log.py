#!/usr/bin/python3
# Runs the Orca screen reader from its own modules, as /usr/bin/orca does,
# but without a speech server: every utterance is written to the debug log
# given as the first argument, as a "SPEECH OUTPUT: '...'" line. Unlike
# /usr/bin/orca it neither looks for nor replaces another Orca of the user.
import os
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
from orca import debug, settings  # noqa: E402

# libatspi's limits on an answer to Orca (800 ms a call, 15 s for an
# application that is starting), scaled as every deadline of the tests is.
SCALE = float(os.environ.get("MIRVANE_TEST_TIMEOUT_SCALE") or 1)
Atspi.set_timeout(int(800 * SCALE), int(15000 * SCALE))

debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)
# A factory that does not exist, and no other to fall back on.
settings.speechFactoryModules = []

from orca import orca  # noqa: E402  (the debug settings must come first)

manager = orca.getSettingsManager()
manager.activate(None, {"speechServerFactory": "none", "enableSound": False})
sys.exit(orca.main())
