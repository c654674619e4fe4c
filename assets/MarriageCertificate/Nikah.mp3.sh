# Nikah: the qazi's question at the nikah, asked three times of the bride and three times of the groom;
# the voice a little lower and slower than the praise voices.
speak "Do you accept this marriage?" -350 0.9
