numeric form digits
