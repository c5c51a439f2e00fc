def write(w):
    pass
