#include "nDemoReciboFerias_U.h"

#include "nRuvDMReciboFerias_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/engine/nDemoCalculo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kInicioDemo = "01/07/2025";

bool TemLinha(TnDMConexao& conexao, const char* tabela) {
  return !conexao
              .Abrir(std::string("SELECT 1 FROM ") + tabela +
                         " WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIALFERIAS = :I",
                     {{"E", payroll::kEmpresaDemonstracao},
                      {"C", kContratoReciboDemonstracao},
                      {"I", kInicioReciboDemonstracao}},
                     1)
              ->IsEmpty();
}

}  // namespace

std::string GravarReciboDemonstracao(TnDMConexao& conexao) {
  const bool gravar = !TemLinha(conexao, "RECIBOFERIAS");
  const bool calcular = gravar || !TemLinha(conexao, "FERIASEVENTO");
  if (!calcular) return {};
  TnContextoHost& contexto = TnContextoHost::Atual();
  // The clerk acknowledges the union-discount notice the save shows (the
  // receipt starts on day 1 with "Calcular Descontos Sindicais" off); any
  // other question fails the step with its text.
  TnEscopoRoteiro roteiro(contexto, {kTituloAvisoOK});
  payroll::SelecionarEmpresaDemonstracao();
  auto& recibos = CriarDMDe<TnRuvDMReciboFerias>("TnRuvDMReciboFerias");
  std::string feito;
  try {
    const TnParesCampo chave{{"CODIGOEMPRESA", std::to_string(payroll::kEmpresaDemonstracao)},
                             {"CODIGOFUNCCONTR", std::to_string(kContratoReciboDemonstracao)},
                             {"DATAINICIALFERIAS", kInicioDemo}};
    if (gravar) {
      TnParesCampo valores = chave;
      valores.emplace_back("DIASFERIAS", "30");
      IncluirRegistro(recibos, valores);
      feito = "Recibo de férias de demonstração gravado: contrato 1, 30 dias a partir de 01/07/2025.";
    }
    if (!LocalizarPorChave(recibos.nClientDataSet(), chave))
      throw std::runtime_error("O recibo de férias de demonstração não está na tela de recibos.");
    recibos.Calcular();
    feito += std::string(feito.empty() ? "" : "\n") + "Recibo de férias de demonstração calculado.";
    for (const auto& m : roteiro->Mensagens()) feito += "\n" + m.texto;
  } catch (...) {
    DestruirDMDefinitivo("TnRuvDMReciboFerias");
    throw;
  }
  DestruirDMDefinitivo("TnRuvDMReciboFerias");
  return feito;
}

namespace {

const TnRegistroPassoDemo kPassoDemoReciboFerias({.nome = "Recibo de férias de demonstração",
                                  .ordem = 110,
                                  .executar = GravarReciboDemonstracao});

}  // namespace

}  // namespace corvane
