# Qubool2: the groom's answer to the qazi, in a lower voice, unhurried.
speak "Yes, I accept." -500 0.85
