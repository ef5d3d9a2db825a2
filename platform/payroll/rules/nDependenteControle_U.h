#pragma once
// The parents of a contract among its dependants (DEPENDENTE, kinship "03":
// the father with sex 1, the mother with sex 2), as the complete
// registration shows them in PAI and MAE and as a copied contract brings its
// register-book data along. A contract with several rows of one parent takes
// the first by dependant code.
//
// It also keeps a dependant's stored income-tax flag (EHDEPENDENTEIR) in
// step when what the flag depends on changes outside the dependants' screen,
// as the exclusion periods do.
#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace payroll {

inline constexpr const char* kParentescoPais = "03";

struct TnPaisDependentes {
  fw::TnValor pai, mae;                          // NOMEDEPEND; null when not registered
  fw::TnValor livroRegMae, folhaLivroRegMae;     // the mother's LIVROREG and FOLHALIVROREG
};

class TnRuvDependenteControle {
 public:
  static TnPaisDependentes PegarPais(int codigoEmpresa, int codigoFuncContr);
  // PAI and MAE of the row (put in edit) from the contract's dependants; a
  // parent not registered empties its field, so that a row loaded over
  // another contract never keeps that one's parents.
  void BuscarDadosDependentesPais(fw::TnClientDataSet& ds, int codigoEmpresa, int codigoFuncContr) const;
  // EHDEPENDENTEIR of the dependant computed again by the rule the
  // dependants' screen shows (PEGARDEPENDENTEIR: folha::DependenteContaIR
  // today, the exclusion periods included) and written when it differs, on
  // the context's connection, so inside the caller's transaction. False when
  // the dependant does not exist.
  static bool AtualizarDependenteIR(int codigoEmpresa, int codigoFuncContr, int codigoDepend);
};

}  // namespace payroll
