#!/usr/bin/env python3
"""Prints the constants of the extended elementary functions from exact
integer arithmetic: the words of 2/pi for src/platform/two_over_pi.cpp, and
pi/2 and ln 2 to 128 bits for src/platform/soft_extended_math.cpp."""

WORDS = 262
GUARD = 64


def arctan_of_inverse(n, bits):
    """atan(1/n) * 2^bits, by its series."""
    term = (1 << bits) // n
    total = term
    k = 1
    while term:
        term //= n * n
        total += -(term // (2 * k + 1)) if k % 2 else term // (2 * k + 1)
        k += 1
    return total


def main():
    bits = 64 * WORDS + GUARD
    pi = 16 * arctan_of_inverse(5, bits) - 4 * arctan_of_inverse(239, bits)  # pi * 2^bits
    two_over_pi = (2 << (2 * bits)) // pi  # 2/pi * 2^bits
    fraction = two_over_pi >> GUARD
    words = [(fraction >> (64 * (WORDS - 1 - i))) & (2**64 - 1) for i in range(WORDS)]
    for i in range(0, WORDS, 4):
        print("    " + " ".join("0x%016x," % w for w in words[i:i + 4]))
    half_pi = (pi >> 1) >> (bits - 127)  # in [1, 2): 128 bits, last bit 2^-127
    ln2 = sum((1 << bits) // (k << k) for k in range(1, bits))  # ln 2 = sum 1 / (k 2^k)
    print("pi/2: 0x%032x * 2^-127" % half_pi)
    print("ln 2: 0x%032x * 2^-128" % (ln2 >> (bits - 128)))


if __name__ == "__main__":
    main()
