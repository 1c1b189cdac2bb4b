/* The area of a rectangle: quern area.rex WIDTH HEIGHT */
arg width, height
say 'A' width 'by' height 'rectangle has an area of' width * height
