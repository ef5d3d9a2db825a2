#include "nDemoConfiguracoesESocial_U.h"

#include <functional>
#include <string>
#include <vector>

#include "nRuvDMEventoProcesso_U.h"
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

constexpr const char* kEmpresa = "1";
constexpr const char* kProcessoDemo = "3";  // the demo company's process on the income tax of the bonus
constexpr const char* kTipoINSS = "1";
constexpr const char* kEventoGratificacao = "100";

bool TemLinha(TnDMConexao& conexao, const char* sql) { return !conexao.Abrir(sql, {}, 1)->IsEmpty(); }

// Opens the screen, types through it and closes it again, whatever happens.
void NaTela(const char* classe, const std::function<void(TnDMClientDataSet&)>& digitar) {
  NoModuloTemporario<TnDMClientDataSet>(classe, digitar);
}

}  // namespace

std::string GravarConfiguracoesESocialDemonstracao(TnDMConexao& conexao) {
  std::string feito;
  // A notice the screens give is read and passed; a question fails the step.
  TnEscopoRoteiro roteiro(TnContextoHost::Atual(), std::vector<std::string>{});
  payroll::SelecionarEmpresaDemonstracao();
  if (!TemLinha(conexao, "SELECT 1 FROM EVENTOPROCESSO WHERE CODIGOEMPRESA = 1 AND CODIGOPROCESSOJUDADM = 3")) {
    NaTela(kClasseEventoProcesso, [](TnDMClientDataSet& mestre) {
      IncluirRegistro(mestre, {{"CODIGOEMPRESA", kEmpresa},
                               {"TIPOINCIDENCIA", kTipoINSS},
                               {"CODIGOPROCESSOJUDADM", kProcessoDemo},
                               {"DATAINICIAL", "01/01/2025"}});
      auto& detalhe = mestre.CriarDetalhe(kClasseEventoProcessoDet);
      IncluirRegistro(detalhe, {{"CODIGOEVENTO", kEventoGratificacao},
                                {"INCIDMENSAL", "1"},
                                {"INCID13", "0"},
                                {"INCIDFERIAS", "0"},
                                {"INCIDLUCRO", "0"},
                                {"INCIDESOCIAL", "91"}});
    });
    feito += "Evento 100 vinculado ao processo 3 da empresa de demonstração: contribuição mensal suspensa (91).\n";
  }
  if (!TemLinha(conexao, "SELECT 1 FROM PROCESSOCRITICO WHERE CODIGOPROCESSO = 1")) {
    NaTela("TnRuvDMProcessoCritico", [](TnDMClientDataSet& dm) {
      IncluirRegistro(dm, {{"CODIGOPROCESSO", "1"}, {"TEMPOMAXIMOESPERA", "30"}});
    });
    feito += "Processo crítico Pré-Dados gravado: espera máxima de 30 minutos.\n";
  }
  if (!TemLinha(conexao, "SELECT 1 FROM ESOCIALRELACEVENTO13FORADEZ WHERE CODIGOEVENTO13FORADEZ = 31")) {
    NaTela("TnRuvDMeSocialRelacEvento13ForaDez", [](TnDMClientDataSet& dm) {
      IncluirRegistro(dm, {{"CODIGOEVENTO13FORADEZ", "31"}, {"CODIGOEVENTO13DEZ", "30"}});
    });
    feito += "13º salário (31) relacionado ao 13º salário adiantamento (30) fora de dezembro.\n";
  }
  if (!feito.empty()) feito.pop_back();
  return feito;
}

namespace {

// After the payroll registries and the demo process (the company's tables), before the period's calculation.
const TnRegistroPassoDemo kPasso({.nome = "Configurações eSocial de demonstração",
                                  .ordem = 60,
                                  .executar = GravarConfiguracoesESocialDemonstracao});

}  // namespace

}  // namespace corvane
