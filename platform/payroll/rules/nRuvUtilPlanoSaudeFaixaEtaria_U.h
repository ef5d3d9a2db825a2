#pragma once
// Whether an age bracket fits the price table of an operator's plan type
// (OPERTPPLANOSAUDEDET): ages are whole years, both limits inclusive and
// never negative, the lower not above the upper; the brackets of one
// competence of one operator's plan type do not overlap (gaps are the
// operator's business, and so are the ratios between the brackets' prices);
// no amount is negative. The bracket finder of the health-plan histories
// relies on one bracket per age.
//
//   TnRuvUtilPlanoSaudeFaixaEtaria().ValidarDados(faixa, TnDataSetState::dsInsert);
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace payroll {

inline constexpr const char* kMsgIdadeFaixaNegativa = "A idade da faixa etária não pode ser negativa!";
inline constexpr const char* kMsgFaixaEtariaInvertida =
    "A idade inicial da faixa etária não pode ser maior que a idade final!";
inline constexpr const char* kMsgValorFaixaNegativo = "O valor da faixa etária não pode ser negativo!";
// "A faixa etária se sobrepõe à de 19 a 23 anos já cadastrada para esta
// operadora, tipo de plano e competência!"
std::string MsgFaixaEtariaSobreposta(int idadeInicio, int idadeFim);

// One bracket row, by its table's columns.
struct TnFaixaEtariaPlanoSaude {
  int codigoEmpresa = 0;
  int codigoOutEmpEmp = 0;  // the operator
  int codigoTipoPlanoSaude = 0;
  fw::TnData compet;
  int idadeInicio = 0;
  int idadeFim = 0;
  fw::TnDecimal valorTitular, valorEmpTitular, valorDependente, valorEmpDependente;
};

class TnRuvUtilPlanoSaudeFaixaEtaria {
 public:
  // Raises EnField on the column of the first rule the bracket breaks. The
  // other brackets are read on the current context's connection; while the
  // row is edited (dsEdit) the saved row of the same key (the bracket's
  // limits, which cannot change once saved) is the row itself and is left
  // out.
  void ValidarDados(const TnFaixaEtariaPlanoSaude& faixa, fw::TnDataSetState estado) const;
};

}  // namespace payroll
