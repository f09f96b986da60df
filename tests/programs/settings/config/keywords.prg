* The settings of CONFIG.DAT (found whatever the case of its name), as the
* program sees them: DECI 5 sets DECIMALS and the DECIMALS = 8 after it is
* refused; TABS=8 widens the tab stops of TYPE; IBMFONT shows the OEM
* characters. Every refused value is a box on stderr: FILE=65556 is checked
* whole (its low 16 bits would be an allowed 20) and FILES=lots is no
* number. MEM=9 (too short a word) and NOSUCHWORD pass without a box.
? 1/3
TYPE notes
? CHR(196) + CHR(205)
