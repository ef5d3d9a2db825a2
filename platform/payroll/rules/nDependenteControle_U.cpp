#include "nDependenteControle_U.h"

#include "nRegrasDependente_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr const char* kTextoPai =
    "SELECT D.NOMEDEPEND, D.LIVROREG, D.FOLHALIVROREG FROM DEPENDENTE D WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND D.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND D.PARENTESCO = :PARENTESCO AND D.SEXO = :SEXO "
    "ORDER BY D.CODIGODEPEND";

constexpr const char* kTextoDependenteIR =
    "SELECT D.DATANASC, D.IDADELIMIR, D.PARENTESCO, D.FORMACONTROLEIR, D.EHDEPENDENTEIR FROM DEPENDENTE D "
    "WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA AND D.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
    "D.CODIGODEPEND = :CODIGODEPEND";
constexpr const char* kTextoGravarDependenteIR =
    "UPDATE DEPENDENTE SET EHDEPENDENTEIR = :EHDEPENDENTEIR WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND CODIGODEPEND = :CODIGODEPEND";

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

void TnRuvDependenteControle::BuscarDadosDependentesPais(TnClientDataSet& ds, int codigoEmpresa,
                                                         int codigoFuncContr) const {
  const TnPaisDependentes pais = PegarPais(codigoEmpresa, codigoFuncContr);
  if (!ds.EmEdicao()) ds.Edit();
  ds.FieldByName("PAI").DefinirValor(pais.pai);
  ds.FieldByName("MAE").DefinirValor(pais.mae);
}

bool TnRuvDependenteControle::AtualizarDependenteIR(int codigoEmpresa, int codigoFuncContr, int codigoDepend) {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  TnParametros chave{
      {"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOFUNCCONTR", codigoFuncContr}, {"CODIGODEPEND", codigoDepend}};
  auto ds = ExecutarSQL(conexao, kTextoDependenteIR, chave);
  if (ds->IsEmpty()) return false;
  const TnField& nascimento = ds->FieldByName("DATANASC");
  const bool conta = payroll::DependenteContaIR(
      codigoEmpresa, codigoFuncContr, codigoDepend, nascimento.EhNulo() ? TnData() : nascimento.ComoData(),
      InteiroOuZero(ds->FieldByName("IDADELIMIR")), ds->FieldByName("PARENTESCO").ComoString(),
      InteiroOuZero(ds->FieldByName("FORMACONTROLEIR")), TnData::Hoje());
  const std::string flag = conta ? "1" : "0";
  const TnField& atual = ds->FieldByName("EHDEPENDENTEIR");
  if (!atual.EhNulo() && ApararEspacos(atual.ComoString()) == flag) return true;
  chave.Adicionar("EHDEPENDENTEIR", flag);
  conexao.Executar(kTextoGravarDependenteIR, chave);
  return true;
}

}  // namespace payroll
