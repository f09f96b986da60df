? "in first"
DO second
RETURN
