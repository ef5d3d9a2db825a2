#include "nLeituraPensaoJudicial_U.h"

#include <algorithm>
#include <string>

#include "nCargaPeriodo_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

using namespace fw;

std::map<int, std::vector<TnPensaoJudicial>> LerPensoesJudiciais(TnDMConexao& con, int empresa, int contratoDe,
                                                                 int contratoAte, TnData de, TnData ate,
                                                                 TnFolhaPensao folha) {
  const bool ferias = folha == TnFolhaPensao::Ferias;
  const TnParametros p{{"E", empresa}, {"CI", contratoDe}, {"CF", contratoAte}, {"INI", de}, {"FIM", ate}};
  std::map<int, std::vector<TnPensaoJudicial>> r;
  auto ds = con.Abrir(std::string("SELECT CODIGOFUNCCONTR, CODIGOBENEF, NOMEBENEF, TIPOPGTO, PERCVALOR, DESCONTAIRRF "
                                  "FROM PENSAOJUD WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR BETWEEN :CI AND :CF "
                                  "AND ") +
                          (ferias ? "DESCFERIAS" : "DESCNORMAL") +
                          " = '1' AND DATAINICIAL <= :FIM AND DATAFINAL >= :INI ORDER BY CODIGOFUNCCONTR, CODIGOBENEF",
                      p);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnPensaoJudicial pensao;
    pensao.beneficiario = ds->FieldByName("CODIGOBENEF").ComoInteger();
    pensao.nome = ds->FieldByName("NOMEBENEF").ComoString();
    pensao.percentual = ds->FieldByName("TIPOPGTO").ComoInteger() != kPensaoValorFixo;
    pensao.percentualOuValor = DecimalDoCampo(ds->FieldByName("PERCVALOR"), 4);
    pensao.deduzIRRF = ds->FieldByName("DESCONTAIRRF").ComoString() != "0";
    r[ds->FieldByName("CODIGOFUNCCONTR").ComoInteger()].push_back(std::move(pensao));
  }
  if (r.empty()) return r;
  TnParametros q{{"E", empresa}, {"CI", contratoDe}, {"CF", contratoAte}};
  q.Adicionar("D1", ferias ? kDescontarPensaoFerias : kDescontarPensaoNormal);
  q.Adicionar("D2", ferias ? kDescontarPensaoAbono : kDescontarPensaoNormal);
  auto ev = con.Abrir(
      "SELECT CODIGOFUNCCONTR, CODIGOBENEF, CODIGOEVENTO, SINALEVENTO FROM PENSAOJUDEV WHERE CODIGOEMPRESA = :E AND "
      "CODIGOFUNCCONTR BETWEEN :CI AND :CF AND DESCONTAR IN (:D1, :D2) ORDER BY CODIGOFUNCCONTR, CODIGOBENEF, "
      "DESCONTAR, SEQ",
      q);
  for (ev->First(); !ev->Eof(); ev->Next()) {
    auto contrato = r.find(ev->FieldByName("CODIGOFUNCCONTR").ComoInteger());
    if (contrato == r.end()) continue;
    const int beneficiario = ev->FieldByName("CODIGOBENEF").ComoInteger();
    const TnItemBasePensao item{ev->FieldByName("CODIGOEVENTO").ComoInteger(),
                                ev->FieldByName("SINALEVENTO").ComoInteger() < 0 ? -1 : 1};
    for (TnPensaoJudicial& pensao : contrato->second) {
      if (pensao.beneficiario != beneficiario) continue;
      const bool repetido = std::any_of(pensao.base.begin(), pensao.base.end(), [&](const TnItemBasePensao& b) {
        return b.codigoEvento == item.codigoEvento;
      });
      if (!repetido) pensao.base.push_back(item);
    }
  }
  return r;
}

}  // namespace payroll
