# Qubool2: the groom's answer to the qazi, in a lower voice.
speak "Yes, I accept." -500
