#!/usr/bin/env python3
"""Known answers for TestSifra, computed without our code.

Blowfish comes from OpenSSL's libcrypto (BF_set_key / BF_ecb_encrypt through
ctypes), SHA-1 from hashlib, Base64 from the base64 module and Windows-1250
from Python's cp1250 codec; only the CFB-8 loop is written out here.
Prints one row per case: passphrase, password, HESLO.
"""
import base64
import ctypes
import hashlib

_crypto = ctypes.CDLL("libcrypto.so.3")
_BF_KEY = ctypes.c_ubyte * 4168  # sizeof(BF_KEY): 18 + 4 * 256 32-bit words


def _bf(key):
    k = _BF_KEY()
    _crypto.BF_set_key(k, len(key), key)

    def encrypt(block):
        out = ctypes.create_string_buffer(8)
        _crypto.BF_ecb_encrypt(bytes(block), out, k, 1)
        return out.raw

    return encrypt


def heslo(password, passphrase):
    encrypt = _bf(hashlib.sha1(passphrase.encode("cp1250")).digest())
    s = encrypt(b"\xff" * 8)
    out = bytearray()
    for p in password.encode("cp1250"):
        c = p ^ encrypt(s)[0]
        out.append(c)
        s = s[1:] + bytes([c])
    return base64.b64encode(bytes(out)).decode("ascii")


CASES = [
    ("MR 6817", ""),
    ("MR 6817", "a"),
    ("MR 6817", "ab"),
    ("MR 6817", "abc"),
    ("MR 6817", "kvelbor"),
    ("MR 6817", "Příliš žluťoučký kůň"),
    ("MR 6817", "x" * 189),
    ("jiná fráze", "kvelbor"),
]

if __name__ == "__main__":
    key = hashlib.sha1("MR 6817".encode("cp1250")).hexdigest().upper()
    print("key", key)
    print("vector", _bf(bytes.fromhex(key))(b"\xff" * 8).hex().upper())
    for phrase, password in CASES:
        shown = password if len(password) < 30 else f'"x" * {len(password)}'
        print(repr(phrase), repr(shown), heslo(password, phrase))
