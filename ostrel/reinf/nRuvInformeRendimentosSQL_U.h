#pragma once
// The statements the income statements read, as text for ExecutarSQL with
// the values of ParametrosInforme bound:
// - the legal-entity headers of a section (0 every beneficiary, 1 IRRF,
//   2 PIS/COFINS/CSLL) from DIRFESOCIALBENEF with the declarant, the
//   beneficiary's PESSOA and the company's accountant for federal filings;
// - the legal-entity values of a section from DIRFESOCIALRENDTRIBUTRETEN,
//   as stored; with establishments chosen, only the rows whose paying
//   inscription is one of theirs;
// - the self-withholding headers and the monthly totals of code 8045 from
//   LCTOFISSAI / LCTOFISSAIRETIDO.
// The companies, establishments and beneficiaries enter through the
// framework's inclusion filter, which takes codes, lists and ranges only.
#include <string>

#include "nRuvInformeRendimentosRecord_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace ostrel {

enum class TnSecaoInforme : int { siMestre = 0, siIRRF = 1, siPISCOFINSCSLL = 2 };

inline constexpr int kRetencaoAutoRetencao = 8045;

class TnRuvInformeRendimentosSQL {
 public:
  static std::string SQLCabecalhoPessoaJuridica(const TnRecParametros& p, TnSecaoInforme secao);
  static std::string SQLValoresPessoaJuridica(const TnRecParametros& p, TnSecaoInforme secao);
  static std::string SQLCabecalhoAutoRetencao(const TnRecParametros& p);
  static std::string SQLValoresAutoRetencao(const TnRecParametros& p);
  // The existence test of the section's tax groups over the column; empty
  // for the master list.
  static std::string FiltroGrupoImposto(TnSecaoInforme secao, const std::string& coluna);
  // The bound values of the legal-entity statements (the base year's first
  // day) and of the self-withholding ones (the year).
  static fw::TnParametros ParametrosPessoaJuridica(const TnRecParametros& p);
  static fw::TnParametros ParametrosAutoRetencao(const TnRecParametros& p);
};

}  // namespace ostrel
