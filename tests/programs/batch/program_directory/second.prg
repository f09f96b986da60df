? "in second"
RETURN
