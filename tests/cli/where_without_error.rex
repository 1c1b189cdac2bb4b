/* A run that ends well prints no place. */
say 'fine'
exit 3
