#include "nDemoRescisaoCalculo_U.h"

#include <vector>

#include "nCargaRescisao_U.h"
#include "nDadosRescisao_U.h"
#include "nDemoCalculo_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

using namespace fw;

std::string CalcularRescisoesDemonstracao(TnDMConexao& conexao) {
  struct TnPendente {
    int contrato = 0;
    TnData data;
    int aviso = 0;
  };
  std::vector<TnPendente> pendentes;
  auto ds = conexao.Abrir(
      "SELECT R.CODIGOFUNCCONTR, R.DATARESC, R.AVISOPREVIO FROM RESCISAO R WHERE R.CODIGOEMPRESA = :E AND "
      "R.COMPLEMENTAR = 1 AND R.TIPORESCISAO = :T AND NOT EXISTS (SELECT 1 FROM RESCISAOEVENTO V WHERE "
      "V.CODIGOEMPRESA = R.CODIGOEMPRESA AND V.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND V.COMPLEMENTAR = 1) "
      "ORDER BY R.CODIGOFUNCCONTR",
      {{"E", kEmpresaDemonstracao}, {"T", kTipoRescisaoNormal}});
  for (ds->First(); !ds->Eof(); ds->Next())
    pendentes.push_back({ds->Valor(0).ComoInteger(), ds->Valor(1).ComoData(), ds->Valor(2).ComoInteger()});
  std::string resumo;
  for (const TnPendente& p : pendentes) {
    TDadosRescisao dados;
    dados.Configurar(kEmpresaDemonstracao, p.contrato, p.aviso, 0, kTipoRescisaoNormal, p.data, false);
    TnAviso avisos;
    const bool calculou = dados.CalcularRescisao(&avisos);
    resumo += (resumo.empty() ? "" : "\n") + std::string("Rescisão de demonstração do contrato ") +
              std::to_string(p.contrato) +
              (calculou ? " calculada: líquido " + dados.Resultado()->liquido.ParaTextoBR(2) + "."
                        : " não calculada: " + avisos.ObterMensagensEmString("; "));
  }
  return resumo;
}

namespace {

// After the termination's save (95), before the demo period's calculation (100).
const TnRegistroPassoDemo kPasso({.nome = "Cálculo da rescisão de demonstração",
                                  .ordem = 96,
                                  .executar = CalcularRescisoesDemonstracao});

}  // namespace

}  // namespace payroll
