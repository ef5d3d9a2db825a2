/*
 * Runs two pre-data steps through the step factory, adding no monitor row, log line or error
 * handling of its own, so a failure in either reaches the caller. The transactions process turns
 * the typed company into a number, takes the environment from its configuration, hands these keys
 * to the step object and only then calls Processar. The sanitation process sets no keys on its
 * step. The unit object at the end registers both classes with their menu facts.
 */
#include "nDPPreDadosAntigos_U.h"

#include <stdexcept>

#include "nDPUtilitarioPadraoMonitorTransmissaoEventos_U.h"
#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

constexpr TnFatosClasse FatosPreDadosAntigo(std::string_view caption) {
  return TnFatosClasse{.categoria = menu::kInterno,
                       .caption = caption,
                       .ordem = 1,
                       .direito = TnDireitoClasse::NaoControlado,
                       .modulo = 0,
                       .disponivel = menu::NaFolhaOuFiscal,
                       .criarMenu = false};
}

constexpr TnFatosClasse kFatosPreDadosGeracaoTransacaoAntigo = FatosPreDadosAntigo("Pré-Dados - Geração Transações");
constexpr TnFatosClasse kFatosPreDadosSaneamentoAntigo = FatosPreDadosAntigo("Processar Pré-Dados");

// The company as typed; "'x' não é um valor inteiro válido." otherwise.
int EmpresaPreDadosAntigo(const std::string& texto) {
  std::size_t usados = 0;
  int valor = 0;
  try {
    valor = std::stoi(texto, &usados);
  } catch (const std::exception&) {
    usados = 0;
  }
  // The size check rejects what stoi leaves unread, as in "12a" (2 of 3 characters used). An empty
  // text needs its own test: stoi throws, usados is 0 and so equals the size. A number too large
  // for int ends here too, since the catch puts usados back to 0.
  if (texto.empty() || usados != texto.size()) throw std::runtime_error("'" + texto + "' não é um valor inteiro válido.");
  return valor;
}

}  // namespace

void TnDPPreDadosGeracaoTransacaoAntigo::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  auto& p = Params();
  p.AddItem("pCodigoEmpresa", "Empresa", {TnTipoCampo::String, 10}).SetRequired(true);
  p.AddItemEntrada("pExecucaoAutomatica", "Execução Automática", "DICSIMNAO").SetRequired(true);
}

void TnDPPreDadosGeracaoTransacaoAntigo::Executar() {
  TnDMPowerParam::Executar();
  const int empresa = EmpresaPreDadosAntigo(GetControlValues("pCodigoEmpresa"));
  execucaoAutomatica_ = GetControlValues("pExecucaoAutomatica") == "1";
  // Looked up before the factory is asked, so a failure here ends the run before any step object
  // exists.
  const TnCFGEmpresa& cfg = eSocialRuv(Contexto()).PegarCFGEmpresa(empresa);
  auto passo = TnFabricaUtilitarioTransmissaoEventos::PegarUtilitario(
      TnUtilitariosTransmissaoEventos::tUtilGeracaoEventosPreDados);
  passo->SetCodigoEmpresa(empresa);
  passo->SetEscrituracao(kEscrituracaoESocial);
  passo->SetTipoAmbiente(TnAmbienteTransacaoEnum::ValueToEnum(cfg.tipoAmbiente));
  passo->Processar();
}

void TnDPPreDadosSaneamentoAntigo::Executar() {
  TnDMPowerParam::Executar();
  auto passo =
      TnFabricaUtilitarioTransmissaoEventos::PegarUtilitario(TnUtilitariosTransmissaoEventos::tUtilSaneamentoPreDados);
  passo->Processar();
}

}  // namespace ostrel

namespace nDPPreDadosAntigos_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<ostrel::TnDPPreDadosGeracaoTransacaoAntigo>(ostrel::kFatosPreDadosGeracaoTransacaoAntigo),
    fw::Classe<ostrel::TnDPPreDadosSaneamentoAntigo>(ostrel::kFatosPreDadosSaneamentoAntigo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nDPPreDadosAntigos_U
