#pragma once
// The parameters of one income-statement run, as the screen's panel gives
// them, copied into the generator: the chosen companies, establishments and
// beneficiaries (interval texts: codes, lists and ranges), the issue date,
// the base year, the signature waiver, the complementary text, and the
// screen's target datasets the generator fills (not owned: the screen
// keeps them; the self-withholding screen has no master nor PIS/COFINS/CSLL
// ones).
#include <string>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace ostrel {

struct TnRecParametros {
  std::string CodigoEmpresa;
  std::string CodigoEstab;   // empty: every establishment
  std::string CodigoPessoa;  // empty: every beneficiary
  fw::TnDataHora DataEmissao;
  fw::TnDataHora AnoBase;  // the base year, as its first day
  int DispensarAss = 0;    // 1 the signature line is waived
  std::string TextoComplementar;
  fw::TnClientDataSet* CdsCabecalhoMestre = nullptr;
  fw::TnClientDataSet* CdsCabecalhoIRRF = nullptr;
  fw::TnClientDataSet* CdsValoresIRRF = nullptr;
  fw::TnClientDataSet* CdsCabecalhoPISCOFINSCSLL = nullptr;
  fw::TnClientDataSet* CdsValoresPISCOFINSCSLL = nullptr;
};

}  // namespace ostrel
