// Keeps this layer's target valid until it has a source of its own.
