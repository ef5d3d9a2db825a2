#include "nDemoResilicaoCalculo_U.h"

#include <vector>

#include "nCalculoFolha_U.h"
#include "nCalculoResilicao_U.h"
#include "nUtilCalculo_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"

namespace payroll {

using namespace fw;

std::string CalcularResilicoesDemonstracao(TnDMConexao& conexao) {
  struct TnPendente {
    TnChaveResilicao chave;
    TnData data, pagamento;
  };
  std::vector<TnPendente> pendentes;
  auto ds = conexao.Abrir(
      "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.SEQ, R.DATARESILICAO, R.DATAPGTO FROM RESILICAO R WHERE NOT "
      "EXISTS (SELECT 1 FROM RESILICAOEVENTO V WHERE V.CODIGOEMPRESA = R.CODIGOEMPRESA AND V.CODIGOFUNCCONTR = "
      "R.CODIGOFUNCCONTR AND V.SEQ = R.SEQ) ORDER BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.SEQ");
  for (ds->First(); !ds->Eof(); ds->Next())
    pendentes.push_back({{ds->Valor(0).ComoInteger(), ds->Valor(1).ComoInteger(), ds->Valor(2).ComoInteger()},
                         ds->Valor(3).ComoData(), ds->Valor(4).ComoData()});
  std::string resumo;
  for (const TnPendente& p : pendentes) {
    TCalculoFolha calculo;
    calculo.CodigoTipoCalc = static_cast<int>(TnTipoCalculoFolha::tcResilicao);
    calculo.TipoCalculo = kTipoCalculoMensal;
    calculo.Competencia = p.data.InicioDoMes();
    calculo.DataFinal = p.data;
    calculo.DataPgto = p.pagamento;
    calculo.Empresas = std::to_string(p.chave.empresa);
    calculo.Contratos = std::to_string(p.chave.contrato);
    calculo.SeqRecibo = p.chave.seq;
    calculo.Descricao = "Resilição";
    std::string texto;
    try {
      calculo.ExecutarCalculo(conexao);
      const bool calculou = !calculo.Resultados().empty() && calculo.ContratosComFalha() == 0;
      if (calculou)
        GravarAvosFeriasResilicao(
            conexao, p.chave,
            AvosFeriasResilicao(LerEntradaAvosResilicao(conexao, p.chave.empresa, p.chave.contrato, p.data)));
      const TnItemCalculado* liquido = calculou ? calculo.Resultados().front().Item(kEventoLiquido) : nullptr;
      texto = calculou ? " calculada: líquido " + (liquido ? liquido->valor.ParaTextoBR(2) : std::string("0,00")) + "."
                       : " não calculada: " + calculo.Avisos().ObterMensagensEmString("; ");
    } catch (const std::exception& e) {
      texto = std::string(" não calculada: ") + e.what();
    }
    resumo += (resumo.empty() ? "" : "\n") + p.chave.Nome() + " de demonstração" + texto;
  }
  return resumo;
}

namespace {

// After the termination's calculation (96), before the demo period's (100).
const TnRegistroPassoDemo kPasso({.nome = "Cálculo da resilição de demonstração",
                                  .ordem = 97,
                                  .executar = CalcularResilicoesDemonstracao});

}  // namespace

}  // namespace payroll
