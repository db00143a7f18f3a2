# Bakes assets/ into <build>/assets, where the programs look for it.
add_custom_target(assets)
