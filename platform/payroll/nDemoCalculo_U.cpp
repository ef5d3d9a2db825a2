/*
 * Calculates the demo company's payroll period as the demo step of order 100. It runs only while
 * the period exists and has no CALCULOEVENTO row, so repeating the step returns an empty string
 * and leaves stored results alone.
 */
#include "nDemoCalculo_U.h"

#include "nCalculoFolha_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "nOrdenarEventos_U.h"

namespace fw::folha {

namespace {

bool TemLinha(TnDMConexao& conexao, std::string_view sql) {
  return !conexao.Abrir(sql, {{"E", kEmpresaDemonstracao}, {"P", kPeriodoDemonstracao}}, 1)->IsEmpty();
}

}  // namespace

std::string CalcularPeriodoDemonstracao(TnDMConexao& conexao) {
  if (!TemLinha(conexao, "SELECT 1 FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P") ||
      TemLinha(conexao, "SELECT 1 FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P"))
    return {};
  // Placed after the guard, so a repeated step skips this too.
  TnOrdenarEventos(conexao).Processar();
  TCalculoFolha calculo;
  calculo.Empresas = std::to_string(kEmpresaDemonstracao);
  calculo.CodigoPerCalculo = kPeriodoDemonstracao;
  calculo.Descricao = "da empresa de demonstração";
  calculo.ExecutarCalculo(conexao);
  std::string resumo = calculo.MensagemTempo();
  // Warnings follow the timing text, one per line; the test reads a summary without a line break
  // as a run without warnings.
  if (!calculo.Avisos().Vazio()) resumo += "\n" + calculo.Avisos().ObterMensagensEmString("\n");
  return resumo;
}

namespace {

const TnRegistroPassoDemo kPasso({.nome = "Cálculo do período de demonstração",
                                  .ordem = 100,
                                  .executar = CalcularPeriodoDemonstracao});

}  // namespace

}  // namespace fw::folha
