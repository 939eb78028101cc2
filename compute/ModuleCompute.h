#pragma once

#include "model/Beam.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvik::ModuleCompute {

// Displacement method: one unknown rotation per node, supports rigid against
// vertical movement, member-end moments clockwise positive. The procedures work
// on the arrays they are given; N is the span count those arrays were
// allocated for. Only RunComputation() reaches the global Beam.

// Line stiffnesses EI0*EI(k)/L(k) and the tridiagonal band of K.
void BuildStiffness(Matrix1 &K, Array1<double> &LineI, double EI0, const Array1<double> &EI,
    const Array1<double> &L);

// Fixed-end moments of every span, the sum of its loads', and the node load
// vector F.
void BuildLoadVector(Array1<double> &F, Array1<double> &MFLeft, Array1<double> &MFRight,
    const Array1<double> &L, const Array1<SpanLoads> &Loads);

// One load's fixed-end moments on a span of length l, clockwise positive.
struct EndMoments {
    double left, right;
};
EndMoments FixedEndMoments(const Load &load, double l);

// Checks K for exact symmetry; reports through the error reporter and returns
// false if it is not symmetric, otherwise solves and returns true.
bool CheckAndSolve(
    Array1<double> &Theta, Matrix1 &K, const Array1<double> &F, bool Flag0, bool FlagN);

// The chained elimination: every rotation as a linear function of the first
// unknown one. Leaves 1 on a fixed end's diagonal and 0 in its couplings of K.
void SolveRotations(
    Array1<double> &Theta, Matrix1 &K, const Array1<double> &F, bool Flag0, bool FlagN);

// The same system solved by tridiagonal (Thomas) elimination, which is stable
// here because K is strictly diagonally dominant. Reads the band of K and does
// not change it.
void SolveRotationsStable(
    Array1<double> &Theta, const Matrix1 &K, const Array1<double> &F, bool Flag0, bool FlagN);

// The tridiagonal elimination of K done once, for many load vectors.
class StableSolver {
public:
    StableSolver(const Matrix1 &K, bool Flag0, bool FlagN);
    // Theta for the node loads F, every one above node `first` zero.
    void Solve(Array1<double> &Theta, const Array1<double> &F, int first = 1) const;

private:
    int n_;
    bool held0_, heldN_;
    std::vector<double> diag_, upper_, factor_; // 1-based
};

// Node moments in kNm, top-fibre tension positive. M(N+1) is written only for
// a fixed right end.
void ComputeMoments(Array1<double> &M, const Array1<double> &LineI, const Array1<double> &Theta,
    const Array1<double> &F, const Array1<double> &MFLeft, bool Flag0, bool FlagN);

// An interior node's moment is the end moment of either span that meets
// there. The stiffer span gives it as a small difference of large terms, so
// the softer span's side is the accurate one. M, from ComputeMoments, holds
// the right sides; the result holds the softer ones.
Array1<double> SofterSides(const Array1<double> &M, const Array1<double> &LineI,
    const Array1<double> &Theta, const Array1<double> &MFRight);

// What an engineer designs with, from the node moments and the spans' loads
// (moments top-fibre tension positive), span by span:
// - support reactions in kN, upward positive, and the shear at both ends of
//   every span in kN, positive where the sagging moment grows to the right;
//   a point load on a support is in that support's reaction, in no span's
//   shear;
// - every span's smallest moment, its largest sagging where negative, and
//   its place in m from the span's left support;
// - every span's largest deflection in mm, downward positive, and its
//   place, with EI0*10^6*EI(k) kN m^2 and rigid supports. A negative EI0 has
//   no physical deflection: all stay 0.
void ComputeDesignResults(Array1<double> &R, Array1<double> &VLeft, Array1<double> &VRight,
    Array1<double> &MSag, Array1<double> &XSag, Array1<double> &WMax, Array1<double> &XW,
    double EI0, const Array1<double> &EI, const Array1<double> &L, const Array1<SpanLoads> &Loads,
    const Array1<double> &M);

// EI0 is given in 10^6 kN m^2.
inline constexpr double kEI0Unit = 1e6;

// Stiffness, loads, solve and moments over the global Beam, in that order,
// then shears, sagging and deflections from the moments; every load on, dead
// and live ones factored. For a beam with dead or live loads, then the
// envelope of every arrangement of the live loads.
void RunComputation();

// Where the symmetry check's message goes; the windows show it in a message box.
using ErrorReporter = std::function<void(const std::string &text)>;
void SetErrorReporter(ErrorReporter reporter);

inline constexpr const char *kAsymmetricMessage = "刚度矩阵不对称！";

} // namespace zorvik::ModuleCompute
