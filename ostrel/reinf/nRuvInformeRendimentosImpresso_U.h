#pragma once
// The printed income statement of a run: one A4 page per beneficiary, read
// from the run's target datasets (the master list of beneficiaries, or the
// IRRF headers where there is none): the paying source and the beneficiary
// with their inscriptions, the base year, then for each section that holds
// the beneficiary (IRRF; PIS/COFINS/CSLL) its months with the month name,
// retention code and description, income and tax withheld, and the year's
// totals; the complementary text, the issue date, the responsible
// accountant and, unless the run waives it, the signature line. The value
// rows are matched to the header by company, base year and beneficiary.
#include <string>

#include "nRuvInformeRendimentosRecord_U.h"

namespace ostrel {

// The whole HTML document; the number of pages written into `paginas`.
std::string EscreverInformeRendimentosHTML(const TnRecParametros& p, const std::string& titulo, int& paginas);

}  // namespace ostrel
