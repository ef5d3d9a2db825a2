#include "nDemoCalculo_U.h"

#include "nCalculoFolha_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMSelecao_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "nOrdenarEventos_U.h"

namespace payroll {

using namespace fw;

namespace {

bool TemLinha(TnDMConexao& conexao, std::string_view sql, int periodo) {
  return !conexao.Abrir(sql, {{"E", kEmpresaDemonstracao}, {"P", periodo}}, 1)->IsEmpty();
}

bool Existe(TnDMConexao& conexao, int periodo) {
  return TemLinha(conexao, "SELECT 1 FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P", periodo);
}

bool Calculado(TnDMConexao& conexao, int periodo) {
  return TemLinha(conexao, "SELECT 1 FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P", periodo);
}

// Calculates the period: its timing text; its warnings go to avisos, one a line.
std::string Calcular(TnDMConexao& conexao, int periodo, std::string& avisos) {
  TCalculoFolha calculo;
  calculo.Empresas = std::to_string(kEmpresaDemonstracao);
  calculo.CodigoPerCalculo = periodo;
  calculo.Descricao = "da empresa de demonstração";
  calculo.ExecutarCalculo(conexao);
  if (!calculo.Avisos().Vazio()) avisos += "\n" + calculo.Avisos().ObterMensagensEmString("\n");
  return calculo.MensagemTempo();
}

}  // namespace

std::string CalcularPeriodoDemonstracao(TnDMConexao& conexao) {
  if (!Existe(conexao, kPeriodoDemonstracao) || Calculado(conexao, kPeriodoDemonstracao)) return {};
  TnOrdenarEventos(conexao).Processar();
  std::string avisos;
  std::string resumo = Calcular(conexao, kPeriodoDemonstracao, avisos);
  if (Existe(conexao, kPeriodoDemonstracaoAdiantamento13) && !Calculado(conexao, kPeriodoDemonstracaoAdiantamento13))
    Calcular(conexao, kPeriodoDemonstracaoAdiantamento13, avisos);
  return resumo + avisos;
}

void SelecionarEmpresaDemonstracao() {
  TnObjetoParametros selecao{{"CODIGOEMPRESA", TnValor(kEmpresaDemonstracao)},
                             {"CODIGOPERCALCULO", TnValor(kPeriodoDemonstracao)},
                             {"COMPET_MAIORIGUAL", TnValor("01/01/2025")},
                             {"COMPET_MENORIGUAL", TnValor("31/12/2025")}};
  ConfirmarParametrosSelecao(TnContextoHost::Atual(), selecao);
}

namespace {

const TnRegistroPassoDemo kPasso({.nome = "Cálculo do período de demonstração",
                                  .ordem = 100,
                                  .executar = CalcularPeriodoDemonstracao});

}  // namespace

}  // namespace payroll
