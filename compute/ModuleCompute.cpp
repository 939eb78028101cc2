#include "ModuleCompute.h"

#include "Envelope.h"
#include "SpanMoments.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace zorvik::ModuleCompute {

namespace {

void ReportToStandardError(const std::string &text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
}

ErrorReporter &Reporter()
{
    static ErrorReporter reporter = ReportToStandardError;
    return reporter;
}

// A 1-based working vector of n entries, all 0.
std::vector<double> Work(int n)
{
    return std::vector<double>(static_cast<std::size_t>(n) + 2, 0.0);
}

// Two sets of moments agree when none differs by more than this share of the
// largest. Ten times below the accuracy promised (1e-9 of the largest), so
// that a value kept for agreeing is still within it.
constexpr double kAgreement = 1e-10;

bool MomentsAgree(const Array1<double> &chained, const Array1<double> &stable)
{
    double largest = 0;
    for (int k = 1; k <= stable.Count(); ++k)
        largest = std::fmax(largest, std::fabs(stable(k)));
    for (int k = 1; k <= stable.Count(); ++k) {
        const double difference = std::fabs(chained(k) - stable(k));
        if (!(difference <= kAgreement * largest)) // also catches NaN
            return false;
    }
    return true;
}

} // namespace

Array1<double> SofterSides(const Array1<double> &M, const Array1<double> &LineI,
    const Array1<double> &Theta, const Array1<double> &MFRight)
{
    Array1<double> softer = M;
    for (int k = 2; k <= LineI.Count(); ++k)
        if (std::fabs(LineI(k - 1)) < std::fabs(LineI(k)))
            // The right end of span k-1, top-fibre tension positive.
            softer(k)
                = MFRight(k - 1) + (2 * LineI(k - 1) * Theta(k - 1) + 4 * LineI(k - 1) * Theta(k));
    return softer;
}

namespace {

// Where the two sides of a node disagree, the softer one is listed.
void TakeSofterSides(Array1<double> &M, const Array1<double> &softer)
{
    double largest = 0;
    for (int k = 1; k <= softer.Count(); ++k)
        largest = std::fmax(largest, std::fabs(softer(k)));
    for (int k = 2; k < softer.Count(); ++k)
        if (!(std::fabs(softer(k) - M(k)) <= kAgreement * largest))
            M(k) = softer(k);
}

} // namespace

void SetErrorReporter(ErrorReporter reporter)
{
    Reporter() = reporter ? std::move(reporter) : ReportToStandardError;
}

void BuildStiffness(Matrix1 &K, Array1<double> &LineI, double EI0, const Array1<double> &EI,
    const Array1<double> &L)
{
    const int n = EI.Count();
    for (int k = 1; k <= n; ++k)
        LineI(k) = (EI0 * EI(k)) / L(k);
    K(1, 1) = 4 * LineI(1);
    K(1, 2) = K(2, 1) = 2 * LineI(1);
    for (int k = 2; k <= n; ++k) {
        K(k, k) = 4 * (LineI(k) + LineI(k - 1));
        K(k, k + 1) = K(k + 1, k) = 2 * LineI(k);
    }
    K(n + 1, n + 1) = 4 * LineI(n);
}

EndMoments FixedEndMoments(const Load &load, double l)
{
    const double q = load.q, a = load.a;
    switch (load.type) {
    case kUniformLoad: // uniform q from the left support to a*l
        return { (6 - 8 * a + 3 * std::pow(a, 2)) * (-q * std::pow(a, 2) * std::pow(l, 2)) / 12,
            q * std::pow(a, 3) * std::pow(l, 2) * (4 - 3 * a) / 12 };
    case kPointLoad: // P at a*l from the left support
        return { -q * l * a * std::pow(1 - a, 2), q * l * std::pow(a, 2) * (1 - a) };
    default:
        return { 0, 0 };
    }
}

void BuildLoadVector(Array1<double> &F, Array1<double> &MFLeft, Array1<double> &MFRight,
    const Array1<double> &L, const Array1<SpanLoads> &Loads)
{
    const int n = L.Count();
    for (int k = 1; k <= n; ++k) {
        // The loads of a span add.
        MFLeft(k) = 0;
        MFRight(k) = 0;
        for (const Load &load : Loads(k)) {
            const EndMoments m = FixedEndMoments(load, L(k));
            MFLeft(k) += m.left;
            MFRight(k) += m.right;
        }
    }
    F(1) = -MFLeft(1);
    for (int k = 2; k <= n; ++k)
        F(k) = -(MFLeft(k) + MFRight(k - 1));
    F(n + 1) = -MFRight(n);
}

bool CheckAndSolve(
    Array1<double> &Theta, Matrix1 &K, const Array1<double> &F, bool Flag0, bool FlagN)
{
    const int order = K.Order();
    for (int r = 1; r <= order; ++r) {
        for (int c = 1; c <= order; ++c) {
            if (K(c, r) != K(r, c)) {
                Reporter()(kAsymmetricMessage);
                return false;
            }
        }
    }
    SolveRotations(Theta, K, F, Flag0, FlagN);
    return true;
}

void SolveRotations(
    Array1<double> &Theta, Matrix1 &K, const Array1<double> &F, bool Flag0, bool FlagN)
{
    const int n = F.Count() - 1;
    auto R = Work(n + 1), U = Work(n + 1), D = Work(n + 1), Lo = Work(n + 1);
    auto alpha = Work(n + 1), beta = Work(n + 1);
    for (int k = 1; k <= n + 1; ++k) {
        R[k] = F(k);
        D[k] = K(k, k);
        if (k <= n)
            U[k] = K(k + 1, k);
        if (k >= 2)
            Lo[k] = K(k - 1, k);
    }

    int first = 1;
    int last = n + 1;
    if (Flag0) {
        K(1, 1) = 1;
        K(1, 2) = 0;
        K(2, 1) = 0;
        R[1] = 0;
        Theta(1) = 0;
        first = 2;
    }
    if (FlagN) {
        K(n + 1, n + 1) = 1;
        K(n, n + 1) = 0;
        K(n + 1, n) = 0;
        R[n + 1] = 0;
        Theta(n + 1) = 0;
        last = n;
    }

    if (!(n > 1)) {
        if (Flag0 || FlagN) {
            Theta(1) = R[1] / K(1, 1);
            Theta(2) = R[2] / K(2, 2);
        } else {
            const double sigma = -K(1, 1) / K(2, 1);
            const double tau = R[1] / K(2, 1);
            Theta(1) = (R[2] - tau * K(2, 2)) / (K(1, 2) + K(2, 2) * sigma);
            Theta(2) = sigma * Theta(1) + tau;
        }
        return;
    }

    // Each rotation carried as alpha(k)*theta(first) + beta(k); the order and
    // grouping of the operations fix the listed digits.
    alpha[first] = 1;
    beta[first] = 0;
    alpha[first + 1] = -D[first] / U[first];
    beta[first + 1] = R[first] / U[first];
    for (int k = first + 1; k <= last - 1; ++k) {
        alpha[k + 1] = -(Lo[k] * alpha[k - 1] + D[k] * alpha[k]) / U[k];
        beta[k + 1] = (R[k] - Lo[k] * beta[k - 1] - D[k] * beta[k]) / U[k];
    }
    Theta(first) = (R[last] - Lo[last] * beta[last - 1] - D[last] * beta[last])
        / (Lo[last] * alpha[last - 1] + D[last] * alpha[last]);
    for (int k = first + 1; k <= last; ++k)
        Theta(k) = alpha[k] * Theta(first) + beta[k];
}

StableSolver::StableSolver(const Matrix1 &K, bool Flag0, bool FlagN)
    : n_(K.Order() - 1)
    , held0_(Flag0)
    , heldN_(FlagN)
    , diag_(Work(n_ + 1))
    , upper_(Work(n_ + 1))
    , factor_(Work(n_ + 1))
{
    // Row k: lower[k]*theta(k-1) + diag[k]*theta(k) + upper[k]*theta(k+1) = rhs[k].
    const int n = n_;
    auto lower = Work(n + 1);
    for (int k = 1; k <= n + 1; ++k) {
        diag_[k] = K(k, k);
        if (k <= n)
            upper_[k] = K(k, k + 1);
        if (k >= 2)
            lower[k] = K(k, k - 1);
    }
    const auto holdAtZero = [&](int k) {
        diag_[k] = 1;
        lower[k] = upper_[k] = 0;
        if (k >= 2)
            upper_[k - 1] = 0;
        if (k <= n)
            lower[k + 1] = 0;
    };
    if (Flag0)
        holdAtZero(1);
    if (FlagN)
        holdAtZero(n + 1);

    for (int k = 2; k <= n + 1; ++k) {
        factor_[k] = lower[k] / diag_[k - 1];
        diag_[k] -= factor_[k] * upper_[k - 1];
    }
}

void StableSolver::Solve(Array1<double> &Theta, const Array1<double> &F, int first) const
{
    const int n = n_;
    // The right side, eliminated as the rows were; zero above `first`.
    for (int k = 1; k < first; ++k)
        Theta(k) = 0;
    for (int k = first; k <= n + 1; ++k) {
        const bool held = (k == 1 && held0_) || (k == n + 1 && heldN_);
        Theta(k) = held ? 0 : F(k);
        if (k > first)
            Theta(k) -= factor_[k] * Theta(k - 1);
    }
    Theta(n + 1) = Theta(n + 1) / diag_[n + 1];
    for (int k = n; k >= 1; --k)
        Theta(k) = (Theta(k) - upper_[k] * Theta(k + 1)) / diag_[k];
}

void SolveRotationsStable(
    Array1<double> &Theta, const Matrix1 &K, const Array1<double> &F, bool Flag0, bool FlagN)
{
    StableSolver(K, Flag0, FlagN).Solve(Theta, F);
}

void ComputeMoments(Array1<double> &M, const Array1<double> &LineI, const Array1<double> &Theta,
    const Array1<double> &F, const Array1<double> &MFLeft, bool Flag0, bool FlagN)
{
    const int n = LineI.Count();
    M(1) = Flag0 ? F(1) - 2 * LineI(1) * Theta(2) : 0;
    for (int k = 2; k <= n; ++k)
        M(k) = -MFLeft(k) - (4 * LineI(k) * Theta(k) + 2 * LineI(k) * Theta(k + 1));
    if (FlagN)
        M(n + 1) = -F(n + 1) + 2 * LineI(n) * Theta(n);
}

void ComputeDesignResults(Array1<double> &R, Array1<double> &VLeft, Array1<double> &VRight,
    Array1<double> &MSag, Array1<double> &XSag, Array1<double> &WMax, Array1<double> &XW,
    double EI0, const Array1<double> &EI, const Array1<double> &L, const Array1<SpanLoads> &Loads,
    const Array1<double> &M)
{
    const int n = L.Count();
    for (int k = 1; k <= n + 1; ++k)
        R(k) = 0;
    for (int k = 1; k <= n; ++k) {
        const SpanMoments span = SpanMomentsOf(k, L, Loads, M);
        VLeft(k) = span.ShearLeft();
        VRight(k) = span.ShearRight();
        // A load on the right support goes straight into it.
        R(k + 1) = span.OnRightSupport();
        const SpanMoments::Extreme lowest = span.Lowest();
        MSag(k) = lowest.value;
        XSag(k) = lowest.z;
        SpanMoments::Extreme w { 0, 0 };
        if (EI0 > 0)
            w = span.Deflection(EI0 * kEI0Unit * EI(k));
        WMax(k) = w.value;
        XW(k) = w.z;
    }
    // A support takes the jump of the shear over it.
    for (int k = 1; k <= n + 1; ++k)
        R(k) += (k <= n ? VLeft(k) : 0) - (k >= 2 ? VRight(k - 1) : 0);
}

void RunComputation()
{
    BeamModel &b = Beam;
    // Dead and live loads act factored; design values as they are.
    const bool cases = HasLoadCases(b);
    Array1<SpanLoads> strength;
    if (cases) {
        strength.Allocate(b.SpanCount);
        for (int k = 1; k <= b.SpanCount; ++k)
            strength(k) = kStrength.Of(b.Loads(k));
    }
    const Array1<SpanLoads> &acting = cases ? strength : b.Loads;

    BuildStiffness(b.K, b.LineI, b.EI0, b.EI, b.L);
    BuildLoadVector(b.F, b.MFLeft, b.MFRight, b.L, acting);
    CheckAndSolve(b.Theta, b.K, b.F, b.Flag0, b.FlagN);
    ComputeMoments(b.M, b.LineI, b.Theta, b.F, b.MFLeft, b.Flag0, b.FlagN);

    // The chain's coefficients grow geometrically along the beam, and a node
    // next to a much stiffer span loses digits in the moment formula. Where
    // the moments drift from a stable solve with every node taken from its
    // softer span, list those instead.
    Array1<double> theta = b.Theta;
    SolveRotationsStable(theta, b.K, b.F, b.Flag0, b.FlagN);
    Array1<double> moments = b.M;
    ComputeMoments(moments, b.LineI, theta, b.F, b.MFLeft, b.Flag0, b.FlagN);
    const Array1<double> softer = SofterSides(moments, b.LineI, theta, b.MFRight);
    TakeSofterSides(moments, softer);
    if (!MomentsAgree(b.M, moments)) {
        b.Theta = std::move(theta);
        b.M = std::move(moments);
    }

    // What follows from the moments takes them all from the softer sides:
    // a soft span's deflection can hang on moments far below the largest,
    // which only its own side gives to their last digits.
    ComputeDesignResults(
        b.R, b.VLeft, b.VRight, b.MSag, b.XSag, b.WMax, b.XW, b.EI0, b.EI, b.L, acting, softer);

    b.Env = {};
    if (cases)
        ComputeEnvelope(b.Env, b.K, b.LineI, b.Flag0, b.FlagN, b.EI0, b.EI, b.L, b.Loads);
}

} // namespace zorvik::ModuleCompute
