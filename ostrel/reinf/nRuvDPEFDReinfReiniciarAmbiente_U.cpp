/*
 * Adds the restart of the EFD-Reinf environment to the menu and runs it company by company. The
 * selection is read after the run's own transaction has closed and becomes a dataset that is
 * walked row by row; each code then goes through one guarded step that reports its outcome as a
 * line of the message tree. The work-area class brings only menu entries of its own and inherits
 * the panel and the run. The unit object at the end registers both classes with their menu facts.
 */
#include "nRuvDPEFDReinfReiniciarAmbiente_U.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "nProcessosReinf_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nEmpresasGrupo_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

constexpr const char* kCaptionReiniciarReinf = "Reiniciar o Ambiente EFD-Reinf";
// The name of the main class, handed to both work-area facts, so the derived work-area class
// brings no name of its own there.
constexpr const char* kDireitoReiniciarReinf = "TnRuvDPEFDReinfReiniciarAmbiente";

// Among the payroll's federal taxes anyone may run it.
constexpr TnFatosClasse kFatosReiniciarFolha{.categoria = menu::kImpostosEFDReinfFolha,
                                             .caption = kCaptionReiniciarReinf,
                                             .direito = TnDireitoClasse::NaoControlado,
                                             .modulo = kModuloFolha};
// Leaves direito at the default of TnFatosClasse, whereas the payroll facts set NaoControlado.
constexpr TnFatosClasse kFatosReiniciarFiscal{
    .categoria = menu::kImpostosEFDReinf, .caption = kCaptionReiniciarReinf, .modulo = kModuloFiscal};
constexpr TnFatosClasse kFatosReiniciarAreaTrabalho =
    FatosAreaTrabalhoReinf(menu::kServicoTransmissaoReinf, kCaptionReiniciarReinf, kModuloFolha, kDireitoReiniciarReinf);
constexpr TnFatosClasse kFatosReiniciarAreaTrabalhoFiscal = FatosAreaTrabalhoReinf(
    menu::kServicoTransmissaoReinfFiscal, kCaptionReiniciarReinf, kModuloFiscal, kDireitoReiniciarReinf);

// Puts the company in place of %d and, if the template has one, the reason in place of %s. The %d
// is a precondition: without it find gives npos and replace throws std::out_of_range. The success
// text has no %s, so motivo may stay empty there. The reason goes in last, so a percent sign
// inside it is not taken for a placeholder.
std::string TextoReinicio(std::string modelo, int empresa, const std::string& motivo = {}) {
  modelo.replace(modelo.find("%d"), 2, std::to_string(empresa));
  if (const auto pos = modelo.find("%s"); pos != std::string::npos) modelo.replace(pos, 2, motivo);
  return modelo;
}

}  // namespace

void TnRuvDPEFDReinfReiniciarAmbiente::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                       const TnModulos& rodando) {
  AdicionarActionDe<TnRuvDPEFDReinfReiniciarAmbiente>(
      lista, FatosDoModuloRodando(rodando, kFatosReiniciarFolha, kFatosReiniciarFiscal), executar, rodando);
}

// Static, so it hides the base's function instead of overriding it. The template argument has to
// name this class for the action to be added for it and not for the base.
void TnRuvDPEFDReinfReiniciarAmbienteAreaTrabalho::GerarPrincAction(TnActionList& lista,
                                                                   const TnExecutarAction& executar,
                                                                   const TnModulos& rodando) {
  AdicionarActionDe<TnRuvDPEFDReinfReiniciarAmbienteAreaTrabalho>(
      lista, FatosDoModuloRodando(rodando, kFatosReiniciarAreaTrabalho, kFatosReiniciarAreaTrabalhoFiscal), executar,
      rodando);
}

void TnRuvDPEFDReinfReiniciarAmbiente::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  // Several codes travel in one text, such as "1;2", hence a String of 250 and not an integer.
  Params()
      .AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA")
      .SetTipo({TnTipoCampo::String, 250})
      .SetControle(TnControleParam::MultiSelecao);
}

void TnRuvDPEFDReinfReiniciarAmbiente::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  TnFraProgresso progresso;
  progresso.SetEhCircular(true);
  progresso.MostrarSimples();
  progresso.MostrarTexto("Reiniciando ambiente...");
  TnDMConexao& conexao = Contexto().Conexao();
  const std::unique_ptr<TnClientDataSet> empresas = CriarListaEmpresa(conexao, GetControlValues("pCodigoEmpresa"));
  for (empresas->First(); !empresas->Eof(); empresas->Next()) {
    const int empresa = empresas->FieldByName("CODIGOEMPRESA").ComoInteger();
    // The name serves the progress text alone: a code without a row in EMPRESA shows an empty name
    // and is still restarted.
    auto nome = conexao.Abrir("SELECT NOMEEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA = :E", {{"E", empresa}}, 1);
    progresso.MostrarTexto("Reiniciando ambiente empresa: " +
                           (nome->IsEmpty() ? std::string() : nome->Fields(0).Valor().ComoString()));
    ReiniciarEmpresa(empresa);
  }
}

// Both the refusal and a failure of the layer arrive here as exceptions and end as a message, so
// the caller's loop goes on to the next company.
void TnRuvDPEFDReinfReiniciarAmbiente::ReiniciarEmpresa(int codigoEmpresa) {
  TnDMConexao& conexao = Contexto().Conexao();
  try {
    // The query does not look at dates, so one row with TIPOAMBIENTE = 1 is enough to refuse,
    // whatever rows follow it. A company with no ESOCIALCFG row at all passes.
    if (!conexao.Abrir("SELECT 1 FROM ESOCIALCFG WHERE CODIGOEMPRESA = :E AND TIPOAMBIENTE = 1", {{"E", codigoEmpresa}},
                       1)
             ->IsEmpty())
      throw std::runtime_error(kMsgReinfEmProducao);
    // Must stay behind the production check: the throw above skips this call, which is what keeps
    // a refused company's transactions in place.
    ReiniciarAmbienteReinf(eSocialRuv(Contexto()), std::to_string(codigoEmpresa));
    MsgTree(TnTipoMensagem::Titulo, TextoReinicio(kMsgReinfReiniciado, codigoEmpresa));
  } catch (const std::exception& e) {
    MsgTree(TnTipoMensagem::Excluido, TextoReinicio(kMsgReinfNaoReiniciado, codigoEmpresa, e.what()));
  }
}

}  // namespace ostrel

namespace nRuvDPEFDReinfReiniciarAmbiente_U {
namespace {
// Registration carries the payroll facts for both classes; the fiscal variants come in through
// GerarPrincAction, according to the modules running.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<ostrel::TnRuvDPEFDReinfReiniciarAmbiente>(ostrel::kFatosReiniciarFolha),
    fw::Classe<ostrel::TnRuvDPEFDReinfReiniciarAmbienteAreaTrabalho>(ostrel::kFatosReiniciarAreaTrabalho));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPEFDReinfReiniciarAmbiente_U
