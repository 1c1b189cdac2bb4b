~~ The test applies to the tangent, which is zero here.
say 'COTAN(1)' COTAN(1)
say COTAN(0)
