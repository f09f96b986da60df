Statement USE (opcode 155) is not available in this runtime
