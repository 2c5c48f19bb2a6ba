#!/usr/bin/env python3
"""Writes decimal_cases.txt: what Decimal must answer, computed with Python's decimal module.

Each line is "a operator b result". Run it from anywhere after changing the operands.
"""
import decimal
import pathlib
import random
from decimal import Decimal

decimal.getcontext().prec = 200
LARGEST = 2**96 - 1


def scale_of(value):
    return max(0, -value.as_tuple().exponent)


def fit(value, least_scale=None):
    """The value with as many of its places as 96 bits hold; trailing zeros go, down to least_scale."""
    for scale in range(min(scale_of(value), 28), -1, -1):
        rounded = value.quantize(Decimal(1).scaleb(-scale), decimal.ROUND_HALF_EVEN)
        if abs(rounded).scaleb(scale) <= LARGEST:
            if least_scale is not None:
                kept = max(scale_of(rounded.normalize()), min(least_scale, scale))
                rounded = rounded.quantize(Decimal(1).scaleb(-kept))
            return rounded if rounded else abs(rounded)
    return Decimal(LARGEST).copy_sign(value)


def results(a, b):
    yield "+", fit(a + b)
    yield "-", fit(a - b)
    yield "*", fit(a * b)
    yield "<=>", a.compare(b)
    if b:
        yield "/", fit(a / b, max(0, scale_of(a) - scale_of(b)))
        yield "%", fit(a % b)


def random_operand(dice):
    coefficient = dice.getrandbits(dice.choice([8, 30, 64, 90, 96]))
    return Decimal(dice.choice([1, 1, -1]) * coefficient).scaleb(-dice.randint(0, 28))


TINY = "0." + "0" * 27 + "1"
EDGES = [
    ("10.50", "0.5"), ("1.0", "1"), ("0", "-3.00"), ("1", "3"), ("-2", "3"), ("7.5", "-2"), ("100", "0.001"),
    (LARGEST, "1"), (LARGEST, "0.5"), (LARGEST, "0.4"), (LARGEST - 1, "0.5"), (-LARGEST, LARGEST), (LARGEST, TINY),
    (TINY, "0.5"), (TINY, "1.5"), (TINY, "2.5"), (TINY, "2"), ("7.9228162514264337593543950335", TINY),
]

dice = random.Random(1)
pairs = [(Decimal(a), Decimal(b)) for a, b in EDGES] + [(random_operand(dice), random_operand(dice)) for _ in range(40)]
with open(pathlib.Path(__file__).with_name("decimal_cases.txt"), "w") as table:
    for a, b in pairs:
        for operator, result in results(a, b):
            print(f"{a:f} {operator} {b:f} {result:f}", file=table)
