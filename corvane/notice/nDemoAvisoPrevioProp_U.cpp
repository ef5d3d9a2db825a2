#include "nDemoAvisoPrevioProp_U.h"

#include <functional>
#include <string>
#include <utility>

#include "nRuvDMAVISOPREVIOPROPITENS_U.h"
#include "nRuvDMAVISOPREVIOPROP_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {

using namespace fw;

namespace {

// The table's bands: months worked from/to, age from/to, notice days.
struct TnFaixaDemo {
  const char* mesesIni;
  const char* mesesFim;
  const char* diasAviso;
};
constexpr TnFaixaDemo kFaixasDemo[] = {{"0", "11", "30"}, {"12", "23", "33"}};

bool TemLinha(TnDMConexao& conexao, const char* sql) {
  return !conexao.Abrir(sql, {{"A", kTabelaAvisoPrevioPropDemonstracao}}, 1)->IsEmpty();
}

// Opens the module, types the rows and closes it again, whatever happens.
template <class T, class F>
void NoModulo(const char* classe, F digitar) {
  NoModuloTemporario<T>(classe, std::function<void(T&)>(std::move(digitar)));
}

}  // namespace

std::string GravarAvisoPrevioPropDemonstracao(TnDMConexao& conexao) {
  const std::string tabela = std::to_string(kTabelaAvisoPrevioPropDemonstracao);
  std::string feito;
  if (!TemLinha(conexao, "SELECT 1 FROM AVISOPREVIOPROP WHERE CODIGOAVISOPREVIO = :A")) {
    NoModulo<TnRuvDMAVISOPREVIOPROP>(kClasseAvisoPrevioProp, [&](TnDMClientDataSet& dm) {
      IncluirRegistro(dm, {{"CODIGOAVISOPREVIO", tabela},
                           {"DESCRICAO", "Aviso Prévio Proporcional ao Tempo de Serviço"},
                           {"SALARIO13", "1"},
                           {"FERIAS", "1"},
                           {"TEMPOSERVICO", "1"}});
    });
    feito += "Tabela de aviso prévio proporcional de demonstração gravada: tabela 1.\n";
  }
  if (!TemLinha(conexao, "SELECT 1 FROM AVISOPREVIOPROPITENS WHERE CODIGOAVISOPREVIO = :A")) {
    NoModulo<TnRuvDMAVISOPREVIOPROPITENS>(kClasseAvisoPrevioPropItens, [&](TnDMClientDataSet& dm) {
      for (const TnFaixaDemo& faixa : kFaixasDemo)
        IncluirRegistro(dm, {{"CODIGOAVISOPREVIO", tabela},
                             {"MESESTRABINI", faixa.mesesIni},
                             {"MESESTRABFIM", faixa.mesesFim},
                             {"IDADEINI", "0"},
                             {"IDADEFIM", "99"},
                             {"DIASAVISO", faixa.diasAviso}});
    });
    feito += "Faixas da tabela de aviso prévio proporcional 1 gravadas: 30 dias até 11 meses, 33 dias de 12 a 23 meses.\n";
  }
  if (!feito.empty()) feito.pop_back();
  return feito;
}

namespace {

// A registry of no company: before the demo period's steps.
const TnRegistroPassoDemo kPassoDemoAvisoPrevioProp({.nome = "Aviso prévio proporcional de demonstração", .ordem = 90,
                                  .executar = GravarAvisoPrevioPropDemonstracao});

}  // namespace

}  // namespace corvane
