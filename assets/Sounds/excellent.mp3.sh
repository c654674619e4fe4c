# excellent: the praise voice "Excellent!".
speak "Excellent!"
