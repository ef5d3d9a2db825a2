/*
 * Looks up a contract's parents among its DEPENDENTE rows and copies their names into the PAI and
 * MAE fields of a dataset. One query serves both parents, run with SEXO 1 for the father and SEXO
 * 2 for the mother.
 */
#include "nDependenteControle_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace fw {

namespace {

// The order makes the choice stable: if two rows match, the lowest CODIGODEPEND is read.
constexpr const char* kTextoPai =
    "SELECT D.NOMEDEPEND, D.LIVROREG, D.FOLHALIVROREG FROM DEPENDENTE D WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND D.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND D.PARENTESCO = :PARENTESCO AND D.SEXO = :SEXO "
    "ORDER BY D.CODIGODEPEND";

}  // namespace

TnPaisDependentes TnRuvDependenteControle::PegarPais(int codigoEmpresa, int codigoFuncContr) {
  TnPaisDependentes pais;
  auto ler = [&](int sexo) {
    return ExecutarSQL(kTextoPai,
                       {{"CODIGOEMPRESA", codigoEmpresa},
                        {"CODIGOFUNCCONTR", codigoFuncContr},
                        {"PARENTESCO", kParentescoPais},
                        {"SEXO", sexo}},
                       1);
  };
  if (auto pai = ler(1); !pai->IsEmpty()) pais.pai = pai->FieldByName("NOMEDEPEND").Valor();
  if (auto mae = ler(2); !mae->IsEmpty()) {
    pais.mae = mae->FieldByName("NOMEDEPEND").Valor();
    pais.livroRegMae = mae->FieldByName("LIVROREG").Valor();
    pais.folhaLivroRegMae = mae->FieldByName("FOLHALIVROREG").Valor();
  }
  return pais;
}

// Both fields are written even when a parent was not found, so a name from before does not linger.
// The record stays in edit mode; posting is left to the caller.
void TnRuvDependenteControle::BuscarDadosDependentesPais(TnClientDataSet& ds, int codigoEmpresa,
                                                         int codigoFuncContr) const {
  const TnPaisDependentes pais = PegarPais(codigoEmpresa, codigoFuncContr);
  if (!ds.EmEdicao()) ds.Edit();
  ds.FieldByName("PAI").DefinirValor(pais.pai);
  ds.FieldByName("MAE").DefinirValor(pais.mae);
}

}  // namespace fw
