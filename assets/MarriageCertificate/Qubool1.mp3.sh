# Qubool1: the bride's answer to the qazi, soft and a little higher.
speak "Yes, I accept." 0
