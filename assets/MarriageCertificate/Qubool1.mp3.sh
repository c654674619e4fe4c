# Qubool1: the bride's answer to the qazi, soft and a little higher, unhurried.
speak "Yes, I accept." 0 0.85
