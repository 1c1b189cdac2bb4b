// The mathematical functions: each wraps one function of the math library,
// tests its argument's domain where the library would give a meaningless
// value, and rounds to MATH_PLACES places. Angles are in radians.
#include <cmath>

#include "library/builtins.h"

namespace quern {

namespace {

// The common shape: count check, then y = f(x) unless the domain test fails.
template <double (*compute)(double), bool (*in_domain)(double)>
bool unary(const double* args, int count, double* result) {
    *result = NAN;
    // A wrong count is refused before args is read, so a call with no arguments never touches
    // args[0]; the NaN stored above stays as the result.
    if (count != 1) return false;
    // Outside the domain the call is still well formed: it returns true and leaves the NaN.
    if (!in_domain(args[0])) return true;
    *result = round_places(compute(args[0]), MATH_PLACES);
    return true;
}

// Infinities and NaN pass too. round_places hands both back unchanged, so EXP(1000), which
// overflows, gives infinity rather than NaN.
bool any(double) { return true; }
// A NaN argument fails this comparison, as it does the two below, so the library is not called for
// it.
bool not_negative(double x) { return x >= 0; }
// Zero is excluded because the library's logarithm of it is minus infinity; here LOG(0) gives NaN.
bool positive(double x) { return x > 0; }
bool within_one(double x) { return fabs(x) <= 1; }

// These wrappers give the template one plain double version of each function, since <cmath>
// overloads the library names for other types.
double square_root(double x) { return sqrt(x); }
double exponential(double x) { return exp(x); }
double natural_log(double x) { return log(x); }
double common_log(double x) { return log10(x); }
double hyperbolic_sine(double x) { return sinh(x); }
double hyperbolic_cosine(double x) { return cosh(x); }
double hyperbolic_tangent(double x) { return tanh(x); }
double sine(double x) { return sin(x); }
double cosine(double x) { return cos(x); }
double tangent(double x) { return tan(x); }
double arc_sine(double x) { return asin(x); }
double arc_cosine(double x) { return acos(x); }
double arc_tangent(double x) { return atan(x); }

}  // namespace

bool builtin_sqrt(const double* a, int n, double* r, BuiltinState&) { return unary<square_root, not_negative>(a, n, r); }
bool builtin_exp(const double* a, int n, double* r, BuiltinState&) { return unary<exponential, any>(a, n, r); }
bool builtin_log(const double* a, int n, double* r, BuiltinState&) { return unary<natural_log, positive>(a, n, r); }
bool builtin_log10(const double* a, int n, double* r, BuiltinState&) { return unary<common_log, positive>(a, n, r); }
bool builtin_sinh(const double* a, int n, double* r, BuiltinState&) { return unary<hyperbolic_sine, any>(a, n, r); }
bool builtin_cosh(const double* a, int n, double* r, BuiltinState&) { return unary<hyperbolic_cosine, any>(a, n, r); }
bool builtin_tanh(const double* a, int n, double* r, BuiltinState&) { return unary<hyperbolic_tangent, any>(a, n, r); }
bool builtin_sin(const double* a, int n, double* r, BuiltinState&) { return unary<sine, any>(a, n, r); }
bool builtin_cos(const double* a, int n, double* r, BuiltinState&) { return unary<cosine, any>(a, n, r); }
bool builtin_tan(const double* a, int n, double* r, BuiltinState&) { return unary<tangent, any>(a, n, r); }
bool builtin_arcsin(const double* a, int n, double* r, BuiltinState&) { return unary<arc_sine, within_one>(a, n, r); }
bool builtin_arccos(const double* a, int n, double* r, BuiltinState&) { return unary<arc_cosine, within_one>(a, n, r); }
bool builtin_arctan(const double* a, int n, double* r, BuiltinState&) { return unary<arc_tangent, any>(a, n, r); }

bool builtin_power(const double* args, int count, double* result, BuiltinState&) {
    *result = NAN;
    // No domain test is needed here: pow itself gives NaN for a negative base with a fractional
    // exponent, such as -8 to the 0.5.
    if (count != 2) return false;
    *result = round_places(pow(args[0], args[1]), MATH_PLACES);
    return true;
}

bool builtin_cotan(const double* args, int count, double* result, BuiltinState&) {
    *result = NAN;
    if (count != 1) return false;
    // The tangent stays unrounded until it is inverted. Rounded to six places first, an angle of
    // 0.0000001 would become 0 and give NaN instead of about 10000000.
    double t = tan(args[0]);
    // A zero tangent would divide to an infinity, so COTAN(0) leaves NaN. An infinite angle has a
    // NaN tangent and ends the same way.
    if (t == 0 || std::isnan(t)) return true;  // the test applies to the tangent
    *result = round_places(1 / t, MATH_PLACES);
    return true;
}

}  // namespace quern
