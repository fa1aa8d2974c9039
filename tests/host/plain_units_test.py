"""The plain-C unit exports from another language: Python's ctypes loads the
shared library as a host written in Python would, with no header and no build.
Usage: plain_units_test.py LIBRARY"""
import ctypes
import sys
import unittest

RECORD_SIZE = 10264
TRANSFERS = 2368 + 8  # first transfer entry: after the header and the server block
ENTRY_SIZE = 536
DEVICE_TYPE = 508
REFERENCE_DEVICE_TYPE = 534

Record = ctypes.c_ubyte * RECORD_SIZE
library = None


def record_of(number):
    """A record whose every byte tells the unit, device types kept at 6 (a code
    the library leaves as it is)."""
    rec = Record()
    for i in range(RECORD_SIZE):
        rec[i] = (i * 7 + number) & 0xFF
    for e in range(10):
        rec[TRANSFERS + e * ENTRY_SIZE + DEVICE_TYPE] = 6
        rec[TRANSFERS + e * ENTRY_SIZE + REFERENCE_DEVICE_TYPE] = 6
    return rec


def arrays(numbers, records):
    n = len(numbers)
    nums = (ctypes.c_int32 * n)(*numbers)
    recs = (Record * n)(*records)
    return nums, recs


def set_units(numbers, records, names=None, count=None):
    nums, recs = arrays(numbers, records)
    name_array = None
    if names is not None:
        name_array = (ctypes.c_char_p * len(names))(*[s.encode("gbk") if s is not None else None for s in names])
    return library.dllFTPClientSetUnits(len(numbers) if count is None else count, nums, recs, name_array, 0, 0)


def get_units(numbers):
    nums = (ctypes.c_int32 * len(numbers))(*numbers)
    recs = (Record * len(numbers))()
    ctypes.memset(recs, 0xA5, ctypes.sizeof(recs))
    return library.dllFTPClientGetUnits(len(numbers), nums, recs), recs


class PlainUnits(unittest.TestCase):
    def test_units_come_back_byte_for_byte_in_any_order(self):
        self.assertEqual(set_units([30, 10, 20], [record_of(30), record_of(10), record_of(20)], ["三十", "十", None]), 1)
        ok, recs = get_units([20, 30, 10])
        self.assertEqual(ok, 1)
        for i, number in enumerate([20, 30, 10]):
            self.assertEqual(bytes(recs[i]), bytes(record_of(number)), number)

    def test_device_codes_come_back_as_the_host_wrote_them(self):
        rec = record_of(1)
        rec[TRANSFERS + DEVICE_TYPE] = 19  # a code the library keeps as another
        rec[TRANSFERS + REFERENCE_DEVICE_TYPE] = 4
        self.assertEqual(set_units([1], [rec]), 1)
        ok, recs = get_units([1])
        self.assertEqual(ok, 1)
        self.assertEqual(recs[0][TRANSFERS + DEVICE_TYPE], 0x30)
        self.assertEqual(recs[0][TRANSFERS + REFERENCE_DEVICE_TYPE], 0x24)

    def test_refusals_leave_the_session_and_the_arrays_as_they_were(self):
        self.assertEqual(set_units([1, 2], [record_of(1), record_of(2)]), 1)
        null_numbers = library.dllFTPClientSetUnits(1, None, record_of(9), None, 0, 0)
        null_records = library.dllFTPClientSetUnits(1, (ctypes.c_int32 * 1)(9), None, None, 0, 0)
        self.assertEqual(
            [set_units([9, 8, 9], [record_of(9)] * 3), set_units([9], [record_of(9)], count=-1), null_numbers, null_records],
            [0, 0, 0, 0])
        for asked in ([1], [1, 2, 3], [2, 2]):
            ok, recs = get_units(asked)
            self.assertEqual(ok, 0, asked)
            self.assertEqual(set(bytes(recs)), {0xA5}, asked)
        self.assertEqual(library.dllFTPClientGetUnits(2, None, Record()), 0)
        ok, recs = get_units([2, 1])
        self.assertEqual(ok, 1, "the units of the last taken call are still there")
        self.assertEqual(bytes(recs[0]), bytes(record_of(2)))

    def test_an_empty_project(self):
        self.assertEqual(library.dllFTPClientSetUnits(0, None, None, None, 0, 0), 1)
        ok, _ = get_units([1])
        self.assertEqual(ok, 0)


if __name__ == "__main__":
    library = ctypes.CDLL(sys.argv.pop(1))
    library.dllFTPClientSetUnits.restype = ctypes.c_int32
    library.dllFTPClientSetUnits.argtypes = [ctypes.c_int32, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p,
                                             ctypes.c_int32, ctypes.c_int32]
    library.dllFTPClientGetUnits.restype = ctypes.c_int32
    library.dllFTPClientGetUnits.argtypes = [ctypes.c_int32, ctypes.c_void_p, ctypes.c_void_p]
    unittest.main()
