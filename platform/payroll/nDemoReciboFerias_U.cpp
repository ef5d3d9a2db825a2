/*
 * Calculates the demo vacation receipt as the demo step of order 110, with calculation memory
 * switched on. It needs a RECIBOFERIAS row for the contract and start date and no FERIASEVENTO row
 * under the same key; otherwise it returns an empty string without calculating.
 */
#include "nDemoReciboFerias_U.h"

#include "nCalculoFolha_U.h"
#include "nDemoCalculo_U.h"
#include "nUtilCalculo_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace fw::folha {

namespace {

// The table name is joined into the SQL text because it cannot be a bound parameter; both callers
// pass literals, and the key values are bound.
bool TemLinha(TnDMConexao& conexao, const char* tabela) {
  return !conexao
              .Abrir(std::string("SELECT 1 FROM ") + tabela +
                         " WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIALFERIAS = :I",
                     {{"E", kEmpresaDemonstracao}, {"C", kContratoReciboDemonstracao}, {"I", kInicioReciboDemonstracao}},
                     1)
              ->IsEmpty();
}

}  // namespace

std::string CalcularReciboDemonstracao(TnDMConexao& conexao) {
  if (!TemLinha(conexao, "RECIBOFERIAS") || TemLinha(conexao, "FERIASEVENTO")) return {};
  TCalculoFolha calculo;
  calculo.TipoCalculo = kTipoCalculoFerias;
  calculo.Empresas = std::to_string(kEmpresaDemonstracao);
  calculo.Contratos = std::to_string(kContratoReciboDemonstracao);
  calculo.DataInicial = kInicioReciboDemonstracao;
  // The competence is a month's first day, so a start date moved to 15/07/2025 would still give
  // 01/07/2025.
  calculo.Competencia = kInicioReciboDemonstracao.InicioDoMes();
  calculo.SeqRecibo = 1;
  calculo.Descricao = "Férias da empresa de demonstração";
  calculo.GerarMemoriaCalculo = true;
  calculo.ExecutarCalculo(conexao);
  std::string resumo = calculo.MensagemTempo();
  if (!calculo.Avisos().Vazio()) resumo += "\n" + calculo.Avisos().ObterMensagensEmString("\n");
  return resumo;
}

namespace {

const TnRegistroPassoDemo kPasso({.nome = "Cálculo do recibo de férias de demonstração",
                                  .ordem = 110,
                                  .executar = CalcularReciboDemonstracao});

}  // namespace

}  // namespace fw::folha
