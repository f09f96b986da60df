#!/usr/bin/env python3
"""Writes random but valid xBase programs that exercise the interpreter's
decoded statements, fused loop and store forms, in-place steps, call
framing and string work, together with the values that should make those
forms decline to the general path (16-bit Integer limits, Numeric
decimals, values of other types, subscripts out of range, strings near
254/255 characters).

Every result is printed with `?` and STR(), so a difference in a value, a
width or a type shows in the output. Two runtimes that agree give the
same output for every program; tests/differential/compare.sh runs a batch
of them through two binaries and keeps those that differ.

The programs depend only on the seed: the same seed gives the same file.
"""

import argparse
import random
import sys

INT_CONSTS = ["0", "1", "2", "3", "-1", "-2", "7", "100", "255", "1000",
              "16384", "32766", "32767", "-32767", "-32768", "32768",
              "-32769", "65535"]
NUM_CONSTS = ["0.5", "1.25", "-2.75", "3.125", "0.1", "100.05", "1.0",
              "32767.0", "2.50", "-0.001", "99999.99", "0.33333"]
NUM_VARS = ["n1", "n2", "n3", "n4"]
STR_VARS = ["s1", "s2", "s3"]
ODD_VALUES = ['"txt"', '""', ".T.", ".F.", 'CTOD("01/02/27")', '"  12"']
VAL_TEXTS = ['" 12.5x"', '""', '"-"', '"1e3"', '"  -0.50"', '".5"',
             '"12,5"', '"+3"', '"1.2.3"', '"abc"', '"   "', '"99999999999"',
             '"32767"', '"-32768"', '"0.0000001"', '"7."', '"- 4"']
OPS = ["+", "-", "*"]

# The table the programs open: two Numeric fields named as memory
# variables are, so that a name read in a loop means the field while the
# table is open and the variable once it is closed.
TABLE_FIELDS = [("N2", "N", 8, 2), ("N3", "N", 6, 0), ("NAME", "C", 10, 0),
                ("FLAG", "L", 1, 0)]
TABLE_ROWS = [("1.5", "32767", "one", "T"), ("-20.25", "-3", "two", "F"),
              ("0", "100", "three", "T")]


def write_table(path):
    """Writes the programs' table TFIX.DBF (a plain table, no memo)."""
    import struct
    header_len = 32 + 32 * len(TABLE_FIELDS) + 1
    record_len = 1 + sum(f[2] for f in TABLE_FIELDS)
    out = bytearray(struct.pack("<BBBBIHH20x", 3, 126, 12, 25,
                                len(TABLE_ROWS), header_len, record_len))
    for name, kind, width, decimals in TABLE_FIELDS:
        out += struct.pack("<11sc4xBB14x", name.encode(), kind.encode(),
                           width, decimals)
    out += b"\r"
    for row in TABLE_ROWS:
        out += b" "
        for (name, kind, width, decimals), value in zip(TABLE_FIELDS, row):
            if kind == "N":
                text = ("%.*f" % (decimals, float(value))).rjust(width)
            else:
                text = value.ljust(width)
            out += text.encode()
    out += b"\x1a"
    with open(path, "wb") as f:
        f.write(out)


class Program:
    def __init__(self, rng, blocks):
        self.rng = rng
        self.lines = []
        self.blocks = blocks
        self.label = 0

    def emit(self, text, depth=0):
        self.lines.append("  " * depth + text)

    # Operands -------------------------------------------------------
    def number_const(self):
        r = self.rng.random()
        if r < 0.55:
            return self.rng.choice(INT_CONSTS)
        return self.rng.choice(NUM_CONSTS)

    def operand(self, loop_vars):
        r = self.rng.random()
        if r < 0.4:
            return self.rng.choice(NUM_VARS)
        if r < 0.6 and loop_vars:
            return self.rng.choice(loop_vars)
        if r < 0.67:
            return self.element(loop_vars)
        return self.number_const()

    def element(self, loop_vars):
        if self.rng.random() < 0.6:
            return "a[%s]" % self.subscript(loop_vars, 6)
        return "m[%s, %s]" % (self.subscript(loop_vars, 3),
                              self.subscript(loop_vars, 4))

    def subscript(self, loop_vars, size):
        r = self.rng.random()
        if r < 0.3 and loop_vars:
            return self.rng.choice(loop_vars)
        if r < 0.36:
            return self.rng.choice(["0", str(size + 1), "1.6", "k"])
        return str(self.rng.randint(1, size))

    def expression(self, loop_vars, terms=None):
        terms = terms or self.rng.randint(1, 3)
        parts = [self.operand(loop_vars)]
        for _ in range(terms - 1):
            parts.append(self.rng.choice(OPS + ["/"])
                         if self.rng.random() < 0.1 else self.rng.choice(OPS))
            parts.append(self.operand(loop_vars))
        return " ".join(parts)

    def target(self, loop_vars):
        if self.rng.random() < 0.6:
            return self.rng.choice(NUM_VARS)
        return self.element(loop_vars)

    # Statements -----------------------------------------------------
    def store(self, loop_vars, depth):
        r = self.rng.random()
        if r < 0.25:
            v = self.rng.choice(NUM_VARS)
            self.emit("%s = %s %s %s" % (v, v, self.rng.choice("+-"),
                                         self.number_const()), depth)
        elif r < 0.4:
            v = self.rng.choice(NUM_VARS)
            self.emit("%s = %s %s %s * %s" % (
                v, v, self.rng.choice("+-"), self.operand(loop_vars),
                self.number_const()), depth)
        elif r < 0.45:
            self.emit("%s = %s" % (self.target(loop_vars),
                                   self.rng.choice(ODD_VALUES)), depth)
        else:
            self.emit("%s = %s" % (self.target(loop_vars),
                                   self.expression(loop_vars)), depth)

    def show(self, depth=0):
        self.label += 1
        items = ['"B%d"' % self.label]
        for _ in range(self.rng.randint(1, 4)):
            r = self.rng.random()
            if r < 0.4:
                items.append(self.rng.choice(NUM_VARS))
            elif r < 0.6:
                items.append("STR(%s, %d, %d)" % (
                    self.rng.choice(NUM_VARS), self.rng.choice([3, 5, 8, 12]),
                    self.rng.choice([0, 1, 2, 4])))
            elif r < 0.75:
                items.append('TYPE("%s")' % self.rng.choice(NUM_VARS))
            else:
                items.append(self.element([]))
        self.emit("? " + ", ".join(items), depth)

    def guard(self, depth):
        self.emit("cnt = cnt + 1", depth)
        self.emit("IF cnt > 400", depth)
        self.emit("EXIT", depth + 1)
        self.emit("ENDIF", depth)

    def for_loop(self, loop_vars, depth, nest=0):
        var = self.rng.choice(["i", "j", "x"] if nest == 0 else ["j", "y"])
        if var in loop_vars:
            var = "y" if var != "y" else "z"
        r = self.rng.random()
        if r < 0.4:
            lo, hi = self.rng.randint(-3, 3), self.rng.randint(-3, 8)
            step = self.rng.choice(["", "", " STEP 2", " STEP -1",
                                    " STEP -2", " STEP 0.5", " STEP 3"])
            head = "FOR %s = %d TO %d%s" % (var, lo, hi, step)
        elif r < 0.55:
            head = "FOR %s = %s TO %s%s" % (
                var, self.rng.choice(["32760", "32765", "-32765", "32766"]),
                self.rng.choice(["32770", "32767", "-32770", "32768"]),
                self.rng.choice(["", " STEP -1", " STEP 2", " STEP -3"]))
        elif r < 0.75:
            head = "FOR %s = %s TO %s STEP %s" % (
                var, self.rng.choice(["0.5", "-1.25", "1", "2.5", "0"]),
                self.rng.choice(["3", "-2", "4.75", "1.1"]),
                self.rng.choice(["0.25", "-0.5", "1", "0.75", "-1", "0"]))
        else:
            head = "FOR %s = %s TO %s" % (
                var, self.rng.choice(NUM_VARS + ["1", "k"]),
                self.rng.choice(NUM_VARS + ["5", "k"]))
        if nest == 0:
            self.emit("cnt = 0", depth)
        self.emit(head, depth)
        inner = loop_vars + [var]
        self.guard(depth + 1)
        for _ in range(self.rng.randint(1, 4)):
            r = self.rng.random()
            if r < 0.12 and nest < 1:
                self.for_loop(inner, depth + 1, nest + 1)
            elif r < 0.2:
                self.emit("IF " + self.condition(inner), depth + 1)
                self.emit(self.rng.choice(["EXIT", "LOOP"]), depth + 2)
                self.emit("ENDIF", depth + 1)
            elif r < 0.25:
                self.emit("%s = %s + 1" % (var, var), depth + 1)
            elif r < 0.32:
                self.emit(self.rng.choice([
                    "DO work WITH %s > 1" % var,
                    "DO bump WITH %s, (%s)" % tuple(self.rng.sample(NUM_VARS, 2)),
                    "%s = nest(1, %s)" % (self.rng.choice(NUM_VARS), var),
                    "%s = sumto(%s)" % (self.rng.choice(NUM_VARS), var),
                    "RELEASE %s" % self.rng.choice(NUM_VARS),
                    "&fixvar = %s" % var]), depth + 1)
            else:
                self.store(inner, depth + 1)
        self.emit("NEXT", depth)
        if depth == 0:
            self.emit('? "loop", %s, TYPE("%s"), cnt' % (var, var), depth)

    def condition(self, loop_vars):
        rel = self.rng.choice(["=", "#", "<>", "<", "<=", ">", ">="])
        left = self.rng.choice(NUM_VARS + loop_vars + ["a[2]"])
        right = self.rng.choice([self.number_const(), self.number_const(),
                                 self.operand(loop_vars)])
        text = "%s %s %s" % (left, rel, right)
        r = self.rng.random()
        if r < 0.15:
            text = ".NOT. " + text
        elif r < 0.3:
            text = "%s %s %s" % (text, self.rng.choice([".AND.", ".OR."]),
                                 self.condition(loop_vars))
        return text

    def if_block(self, depth):
        self.emit("IF " + self.condition([]), depth)
        self.store([], depth + 1)
        self.emit('? "then"', depth + 1)
        if self.rng.random() < 0.5:
            self.emit("ELSE", depth)
            self.store([], depth + 1)
            self.emit('? "else"', depth + 1)
        self.emit("ENDIF", depth)

    def while_loop(self, depth):
        v = self.rng.choice(NUM_VARS)
        self.emit("w = 0", depth)
        self.emit("cnt = 0", depth)
        self.emit("DO WHILE w < %d .AND. cnt < 400" % self.rng.randint(0, 6),
                  depth)
        self.emit("cnt = cnt + 1", depth + 1)
        self.emit("w = w + %s" % self.rng.choice(["1", "0.5", "2"]), depth + 1)
        self.emit("IF " + self.condition(["w"]), depth + 1)
        self.store(["w"], depth + 2)
        self.emit("ELSE", depth + 1)
        self.store(["w"], depth + 2)
        self.emit("ENDIF", depth + 1)
        self.emit("ENDDO", depth)
        self.emit('? "while", w, %s' % v, depth)

    def calls(self, depth):
        r = self.rng.random()
        a, b = self.rng.sample(NUM_VARS, 2)
        if r < 0.25:
            self.emit("DO bump WITH %s, (%s)" % (a, b), depth)
            self.emit('? "bump", %s, %s' % (a, b), depth)
        elif r < 0.45:
            self.emit('? "fib", fib(%d), STR(fib(%d), 6, 1)' % (
                self.rng.randint(0, 9), self.rng.randint(0, 6)), depth)
        elif r < 0.6:
            self.emit('? "sumto", sumto(%s), sumto(%d)' % (
                self.rng.choice(["3", "0", "-1", "2.5", a]),
                self.rng.randint(0, 8)), depth)
        elif r < 0.75:
            self.emit('? "addref", addref(%s), addref(@%s), %s' % (a, a, a),
                      depth)
        elif r < 0.82:
            self.emit("DO work WITH %s" % self.rng.choice([".T.", ".F."]),
                      depth)
            self.emit('? "work", n1, n2, n3', depth)
        elif r < 0.9:
            self.emit("DO loopref WITH %s, %s" % (a, self.rng.choice(
                ["1", "-1", "0.5", "2", "-0.25"])), depth)
            self.emit('? "loopref", %s, TYPE("%s")' % (a, a), depth)
        else:
            self.emit('? "nest", nest(%d, %s)' % (self.rng.randint(0, 4), a),
                      depth)

    def retry_block(self, depth):
        v = self.rng.choice(NUM_VARS)
        self.emit("tries = 0", depth)
        self.emit('%s = "bad"' % v, depth)
        self.emit("fixvar = \"%s\"" % v, depth)
        self.emit("ON ERROR DO fixup", depth)
        self.emit("FOR i = 1 TO %d" % self.rng.randint(1, 4), depth)
        self.emit("a[i] = i %s %s" % (self.rng.choice(OPS), v), depth + 1)
        self.emit("%s = %s + i" % (v, v), depth + 1)
        self.emit("NEXT", depth)
        self.emit("ON ERROR", depth)
        self.emit('? "retry", tries, %s, a[1], a[2]' % v, depth)

    def strings(self, depth):
        r = self.rng.random()
        s = self.rng.choice(STR_VARS)
        t = self.rng.choice(STR_VARS)
        if r < 0.15:
            self.emit("%s = REPLICATE(%s, %d)" % (
                s, self.rng.choice(['"ab"', '"x"', '"a b "']),
                self.rng.choice([0, 1, 63, 84, 127, 128, 254, 255, 256])),
                depth)
        elif r < 0.3:
            self.emit("FOR i = 1 TO %d" % self.rng.randint(1, 6), depth)
            self.emit("%s = %s + %s" % (s, s, self.rng.choice(
                ['"x"', t, "STR(i, 3)", "SUBSTR(%s, i, 2)" % t, '"  "'])),
                depth + 1)
            self.emit("NEXT", depth)
        elif r < 0.4:
            self.emit("%s = %s - %s" % (s, t, self.rng.choice(
                ['"q  "', s, '" z"'])), depth)
        elif r < 0.42:
            # Functions that change or churn the strings while the
            # variable's text is already pushed.
            self.emit("%s = %s" % (s, self.rng.choice([
                "%s + smod()" % s, "smod() + %s" % s, "%s + churn() + %s" % (s, t),
                "SUBSTR(%s, 2, 3) + churn()" % s, "%s + %s + %s" % (s, s, s),
                "UPPER(%s) + smod() + %s" % (s, t)])), depth)
        elif r < 0.46:
            self.emit("IF %s %s %s" % (s, self.rng.choice(["=", "#", "<", ">", "$"]),
                                      self.rng.choice(['"Hel"', '""', t, '"  ab"'])),
                      depth)
            self.emit('? "yes", %s' % s, depth + 1)
            self.emit("ENDIF", depth)
        elif r < 0.5:
            self.emit("%s = %s" % (s, self.rng.choice([
                "UPPER(%s)" % t, "LOWER(%s)" % t, "ALLTRIM(%s)" % t,
                "SUBSTR(%s, 2) + %s" % (s, s), "LEFT(%s, 3) + RIGHT(%s, 2)" % (
                    t, s), "LTRIM(%s)" % t, "RTRIM(%s) + \"|\"" % t,
                "SPACE(%d) + %s" % (self.rng.randint(0, 3), t)])), depth)
        self.label += 1
        items = ['"S%d"' % self.label]
        for _ in range(self.rng.randint(1, 3)):
            q = self.rng.random()
            if q < 0.2:
                items.append("SUBSTR(%s, %s, %s)" % (
                    s, self.rng.choice(["0", "1", "2", "LEN(%s)" % s,
                                        "LEN(%s) + 1" % s, "-1", "300"]),
                    self.rng.choice(["0", "1", "3", "-1", "255", "k"])))
            elif q < 0.3:
                items.append("SUBSTR(%s, %s)" % (
                    s, self.rng.choice(["0", "2", "254", "255", "256"])))
            elif q < 0.5:
                w = self.rng.choice(["", ", 1", ", 3", ", 5", ", 10", ", 0",
                                     ", -1", ", 20", ", 25", ", 3, 1",
                                     ", 8, 2", ", 6, 5", ", 10, -1", ", 4, 0"])
                items.append("STR(%s%s)" % (self.rng.choice(
                    NUM_VARS + ["123.456", "-32768", "99999", "0.005",
                                "-0.5", "1/3"]), w))
            elif q < 0.65:
                items.append("VAL(%s)" % self.rng.choice(VAL_TEXTS + [s]))
            elif q < 0.75:
                items.append("AT(%s, %s)" % (self.rng.choice(
                    ['"b"', '""', '"x"', t, '"ab "']), s))
            elif q < 0.82:
                items.append('%s $ %s' % (self.rng.choice(['"a"', '""', t]), s))
            elif q < 0.9:
                items.append("LEN(%s)" % s)
            else:
                items.append("UPPER(SUBSTR(%s, 1, 5)) + LOWER(%s)" % (s, t))
        self.emit("? " + ", ".join(items), depth)

    def table_block(self, depth):
        self.emit("USE tfix", depth)
        self.emit("GO %d" % self.rng.randint(1, 3), depth)
        self.emit("FOR i = 1 TO %d" % self.rng.randint(1, 4), depth)
        for _ in range(self.rng.randint(1, 3)):
            self.store(["i"], depth + 1)
        self.emit(self.rng.choice(["SKIP", "n1 = n1 + 1", "GO TOP"]),
                  depth + 1)
        self.emit("NEXT", depth)
        self.emit('? "table", RECNO(), n2, n3, M->n2, M->n3, name, flag',
                  depth)
        if self.rng.random() < 0.6:
            self.emit("USE", depth)

    # Random routines: PARAMETERS and PRIVATE of names shared with the
    # caller and with each other, calls between them down to a depth,
    # memory files saved at depth, and errors inside that name the routine.
    ROUTINE_NAMES = ["r1", "rtwo", "routine3", "a_much_longer_name4",
                     "fifteen_chars_5"]
    SHARED = ["n1", "n2", "p", "q", "s1", "k", "zz", "i"]

    def arity(self, name):
        if not hasattr(self, "arities"):
            self.arities = {n: self.rng.randint(0, 2) for n in self.ROUTINE_NAMES}
        return self.arities[name]

    def random_routines(self):
        text = []
        for index, name in enumerate(self.ROUTINE_NAMES):
            rng = self.rng
            params = rng.sample([x for x in self.SHARED if x != "i"],
                                self.arity(name))
            text.append("FUNCTION %s" % name)
            text.append("PARAMETERS d%s" % "".join(", " + x for x in params))
            hidden = rng.sample([x for x in self.SHARED if x not in params],
                                rng.randint(0, 3))
            if hidden:
                text.append("PRIVATE " + ", ".join(hidden))
            for x in hidden:
                text.append("%s = %s" % (x, rng.choice(INT_CONSTS + ["d"])))
            for _ in range(rng.randint(0, 3)):
                x = rng.choice(self.SHARED)
                text.append("%s = %s %s %s" % (x, x, rng.choice("+-*"),
                                              rng.choice(["d", "1", "0.5"])))
            if rng.random() < 0.3:
                text.append("SAVE TO rsave%d" % index)
            if rng.random() < 0.2:
                text.append("x%d = nosuchvar + 1" % index)
            if rng.random() < 0.15:
                text.append("RELEASE " + rng.choice(self.SHARED))
            callee = rng.choice(self.ROUTINE_NAMES)
            args = ", ".join(["d - 1"] + [rng.choice(self.SHARED + ["(n1)", "3"])
                                          for _ in range(self.arity(callee))])
            text.append("IF d > 0")
            if rng.random() < 0.5:
                text.append("  zz = %s(%s)" % (callee, args))
            else:
                text.append("  DO %s WITH %s" % (callee, args))
            text.append("ENDIF")
            text.append('? "%s", d%s' % (name, "".join(
                ", " + x for x in rng.sample(self.SHARED, 2))))
            text.append("RETURN d * 2")
            text.append("")
        return "\n".join(text)

    def call_random_routine(self, depth):
        name = self.rng.choice(self.ROUTINE_NAMES)
        args = ", ".join([str(self.rng.randint(0, 4))] + [
            self.rng.choice(self.SHARED) for _ in range(self.arity(name))])
        if self.rng.random() < 0.5:
            self.emit("DO %s WITH %s" % (name, args), depth)
        else:
            self.emit("zz = %s(%s)" % (name, args), depth)
        self.emit('? "after %s", zz, n1, n2, p, q, k, TYPE("s1")' % name, depth)

    FIELD_TEXTS = ["12.5", " -3", "abc", "", "  7  ", "1e3", "32767",
                   "-32768.50", "0.001", "99999999999999", " +4.", "x9", "-"]

    def parse_block(self, depth):
        """Splits a line of fields at commas, as a report reader would."""
        fields = [self.rng.choice(self.FIELD_TEXTS)
                  for _ in range(self.rng.randint(1, 6))]
        self.emit('line = "%s"' % ",".join(fields), depth)
        if self.rng.random() < 0.3:
            self.emit('line = line + SPACE(%d) + ","' % self.rng.randint(0, 3),
                      depth)
        self.emit("total = 0", depth)
        self.emit("words = \"\"", depth)
        self.emit("cnt = 0", depth)
        self.emit('DO WHILE AT(",", line) > 0 .AND. cnt < 20', depth)
        self.emit("cnt = cnt + 1", depth + 1)
        self.emit('at = AT(",", line)', depth + 1)
        self.emit("f = %s" % self.rng.choice([
            "ALLTRIM(SUBSTR(line, 1, at - 1))", "SUBSTR(line, 1, at - 1)",
            "UPPER(LTRIM(LEFT(line, at - 1)))"]), depth + 1)
        self.emit("line = SUBSTR(line, at + 1)", depth + 1)
        self.emit("total = total + VAL(f)", depth + 1)
        self.emit('words = words + "[" + f + "]" + STR(LEN(f), 2)', depth + 1)
        self.emit("ENDDO", depth)
        self.emit('? "parse", total, STR(total, 12, 3), words, "|" + line + "|"',
                  depth)

    def grow_block(self, depth):
        """Builds a line towards and past 254 and 255 characters."""
        s = self.rng.choice(STR_VARS)
        self.emit('%s = REPLICATE("-", %d)' % (s, self.rng.choice(
            [0, 200, 240, 245, 250, 253, 254])), depth)
        self.emit("cnt = 0", depth)
        self.emit("FOR i = 1 TO %d" % self.rng.randint(1, 8), depth)
        self.emit("%s = %s + %s" % (s, s, self.rng.choice([
            "STR(i, 3)", '"ab"', "LTRIM(STR(i * 1.5, 6, 1))", "CHR(64 + i)",
            "SUBSTR(s1, i, 2)", "UPPER(%s)" % self.rng.choice(STR_VARS)])),
            depth + 1)
        if self.rng.random() < 0.3:
            self.emit("a[MIN(i, 6)] = %s" % s, depth + 1)
        self.emit("NEXT", depth)
        self.emit('? "grow", LEN(%s), RIGHT(%s, 12), AT("ab", %s), VAL(RIGHT(%s, 3))'
                  % (s, s, s, s), depth)

    def block(self):
        r = self.rng.random()
        if r < 0.04:
            self.parse_block(0)
            return
        if r < 0.08:
            self.grow_block(0)
            return
        r = self.rng.random()
        if r < 0.05:
            self.call_random_routine(0)
        elif r < 0.06:
            self.table_block(0)
        elif r < 0.3:
            self.for_loop([], 0)
        elif r < 0.37:
            self.while_loop(0)
        elif r < 0.4:
            self.if_block(0)
        elif r < 0.55:
            for _ in range(self.rng.randint(1, 3)):
                self.store([], 0)
            self.show()
        elif r < 0.68:
            self.calls(0)
        elif r < 0.73:
            self.retry_block(0)
        elif r < 0.72:
            self.emit("k = %s" % self.number_const())
        elif r < 0.74:
            self.emit(self.rng.choice([
                "SET DECIMALS TO %d" % self.rng.randint(0, 6),
                "SET FIXED ON", "SET FIXED OFF", "SET EXACT ON",
                "SET EXACT OFF"]))
        elif r < 0.75:
            self.emit("SAVE TO top%d" % self.label)
        else:
            self.strings(0)
        if self.rng.random() < 0.3:
            self.show()

    def write(self):
        self.emit("* A generated program; see tests/differential/README.md.")
        self.emit("DECLARE a[6], m[3, 4]")
        for i, v in enumerate(NUM_VARS):
            self.emit("%s = %s" % (v, self.number_const()))
        self.emit('s1 = "Hello world "')
        self.emit('s2 = "  ab cd  "')
        self.emit('s3 = "b"')
        self.emit("k = 2")
        self.emit("cnt = 0")
        self.emit("p = 1")
        self.emit("q = 2")
        self.emit("zz = 0")
        self.emit("tries = 0")
        self.emit('fixvar = "n1"')
        self.emit("FOR i = 1 TO 6")
        self.emit("a[i] = i", 1)
        self.emit("NEXT")
        self.emit("FOR i = 1 TO 3")
        self.emit("FOR j = 1 TO 4", 1)
        self.emit("m[i, j] = i * 10 + j", 2)
        self.emit("NEXT", 1)
        self.emit("NEXT")
        for _ in range(self.blocks):
            self.block()
        self.show()
        if self.rng.random() < 0.3:
            self.emit('? "master", master(%d)' % self.rng.randint(0, 3))
            self.emit('? "not reached after master"')
        self.emit("RETURN")
        self.lines.append(ROUTINES)
        self.lines.append(self.random_routines())
        return "\n".join(self.lines) + "\n"


ROUTINES = """
PROCEDURE bump
PARAMETERS p, q
PRIVATE n1, t
n1 = p * 2
t = q
p = p + q
q = q - 1
? "in bump", p, q, n1, t
SAVE TO bumpmem

FUNCTION fib
PARAMETERS n
IF n < 2
  RETURN n
ENDIF
RETURN fib(n - 1) + fib(n - 2)

FUNCTION sumto
PARAMETERS n
PRIVATE t, ii
t = 0
FOR ii = 1 TO n
  IF ii > 50
    EXIT
  ENDIF
  t = t + ii
  t = t + ii * 0.5
NEXT
RETURN t

FUNCTION addref
PARAMETERS r
r = r + 1
RETURN r * 2

* The same loop sees the caller's n1 or its own, by the argument.
PROCEDURE work
PARAMETERS hide
IF hide
  PRIVATE n1
  n1 = 5
ENDIF
FOR ii = 1 TO 3
  n1 = n1 + ii
  n2 = n2 + n1 * 2
  n3 = n1 - ii - 1
NEXT
? "in work", n1, n2, n3
SAVE TO workmem

PROCEDURE loopref
PARAMETERS p, st
FOR p = 1 TO 4 STEP st
  cnt = cnt + 1
NEXT

FUNCTION nest
PARAMETERS d, v
PRIVATE n2
n2 = d + v
IF d <= 0
  SAVE TO nestmem
  RETURN n2
ENDIF
RETURN nest(d - 1, n2) + n2

FUNCTION master
PARAMETERS d
IF d = 0
  ? "to master"
  RETURN TO MASTER
ENDIF
RETURN master(d - 1) + 1

* Changes the strings while a caller's expression holds their text.
FUNCTION smod
s1 = "changed"
s2 = REPLICATE("q", 200)
RETURN "!"

* Makes and drops many long texts, so that the string area fills.
FUNCTION churn
PRIVATE t, ii
t = ""
FOR ii = 1 TO 60
  t = REPLICATE(CHR(65 + MOD(ii, 26)), 200 + MOD(ii, 50))
  s3 = t + "x"
NEXT
RETURN LEFT(t, 3)

PROCEDURE fixup
tries = tries + 1
IF tries > 3
  RETURN
ENDIF
&fixvar = tries * 2
RETRY
"""


def main():
    ap = argparse.ArgumentParser(
        description="Write random xBase programs that exercise the "
        "interpreter's fast paths and the values that make them decline.")
    ap.add_argument("--seed", type=int, default=1,
                    help="seed of the first program (default 1)")
    ap.add_argument("--count", type=int, default=1,
                    help="number of programs (seeds seed, seed+1, ...)")
    ap.add_argument("--blocks", type=int, default=25,
                    help="blocks of statements per program (default 25)")
    ap.add_argument("--out", default="-",
                    help="folder for gNNNNN.prg files, or - for one program "
                    "on standard output (default -)")
    ap.add_argument("--table", metavar="PATH",
                    help="write the programs' table (TFIX.DBF) to PATH "
                    "and nothing else")
    args = ap.parse_args()
    if args.table:
        write_table(args.table)
        return
    if args.out == "-":
        sys.stdout.write(Program(random.Random(args.seed), args.blocks).write())
        return
    for seed in range(args.seed, args.seed + args.count):
        text = Program(random.Random(seed), args.blocks).write()
        with open("%s/g%05d.prg" % (args.out, seed), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
