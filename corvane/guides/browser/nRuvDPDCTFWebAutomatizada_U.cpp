/*
 * Checks that a company's period can be processed and then hands the work to the browser walk.
 * Executar fixes the order: the folder is checked, the old messages are cleared, the parameters
 * are read into members, the periods are checked from those members, and the walk opens only if
 * FListaEmpresaErro stayed empty. A bad folder ends the run with an exception, while an open
 * eSocial period ends it normally with the error in the message tree. The walk writes its own
 * messages into that same tree.
 */
#include "nRuvDPDCTFWebAutomatizada_U.h"

#include <filesystem>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDPDCTFWebAutomatizadaExecute_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// It transmits a declaration and emits a guide: under rights control.
constexpr TnFatosClasse kFatosDCTFWebAutomatizada{.categoria = menu::kCalculoFolha, .caption = "DCTFWeb Automatizada"};

}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDPDCTFWebAutomatizada::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPDCTFWebAutomatizada::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador("Importar dados portal eSocial");
  // Typed as a month and held as a date here, whereas the walk declares the same parameter as
  // text; ExecutarNavegador converts between the two.
  p.AddItemEntrada(kParamCompetDCTFWeb, "Competência", "DICDATAMESANO").SetControle(TnControleParam::MesAno).SetRequired(true);
  p.AddItem(kParamIndicativoApuracaoDCTFWeb, "Indicativo de Apuração", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("1 - Mensal=1;2 - Anual (13° Salário)=2")
      .SetRequired(true);
  p.AddItemEntrada(kParamCodigoEmpresaDCTFWeb, "Código Empresa", "CODIGOEMPRESA").SetRequired(true);
  p.AddItemEntrada(kParamCaminhoDownloadDCTFWeb, "Caminho Para Download", "DICDIRETORIOABRIR")
      .SetControle(TnControleParam::Diretorio)
      .SetRequired(true);
}

// ---------------------------------------------------------------- the run

void TnRuvDPDCTFWebAutomatizada::Executar() {
  TnDMPowerParam::Executar();
  ChecarDiretorio();
  LimparMsgTreeLista();
  LerParametros();
  ChecarPeriodos();
  // ChecarPeriodos has listed its messages by now, so the run ends without an exception and the
  // caller learns of the refusal from the tree or from ListaEmpresaErro.
  if (!FListaEmpresaErro.empty()) return;
  ExecutarNavegador();
}

void TnRuvDPDCTFWebAutomatizada::ChecarDiretorio() const {
  const std::string pasta(ApararEspacos(GetControlValues(kParamCaminhoDownloadDCTFWeb)));
  // With the error code, a path that cannot be examined counts as not being a folder instead of
  // throwing a filesystem error, so the user gets the same message in either case.
  std::error_code erro;
  if (pasta.empty() || !std::filesystem::is_directory(pasta, erro)) throw std::runtime_error(kMsgDiretorioDownloadDCTFWeb);
}

void TnRuvDPDCTFWebAutomatizada::LerParametros() {
  FCompet = Param(kParamCompetDCTFWeb).Valor().ComoData();
  FIndicativoApuracao = InteiroDeTextoOuZero(GetControlValues(kParamIndicativoApuracaoDCTFWeb));
  FEmpresas = std::string(ApararEspacos(GetControlValues(kParamCodigoEmpresaDCTFWeb)));
  FCaminhoDownload = std::string(ApararEspacos(GetControlValues(kParamCaminhoDownloadDCTFWeb)));
  // Emptied on each run: a company left over from an earlier run of the same screen would keep the
  // walk from opening.
  FListaEmpresaErro.clear();
  FEmpresaCursor = 0;
}

// A closed eSocial period goes on, warned when its EFD-Reinf period is open;
// an open one is the company's error.
void TnRuvDPDCTFWebAutomatizada::ChecarPeriodos() {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  // The notices write to this screen's messages. They live for this check only: filled below, sent
  // by Listar, then released.
  FAvisos = std::make_unique<TnAviso>(Mensagens());
  FAvisos->AddTituloMensagem(kTituloAvisosDCTFWeb);
  const int empresa = InteiroDeTextoOuZero(FEmpresas);
  if (bookkeeping::TneSocialUtil::VerificarPeriodoApuracaoESocialFechado(conexao, empresa, FCompet,
                                                                          FIndicativoApuracao)) {
    // Asked only when the eSocial period is closed, so a company with both periods open gets the
    // error and not the warning as well.
    if (!bookkeeping::TneSocialUtil::VerificaPeriodoApuracaoReinfFechado(conexao, empresa, FCompet))
      FAvisos->AddAviso(PreencherMensagem(kMsgReinfAbertoDCTFWeb, {FEmpresas}));
  } else {
    FListaEmpresaErro.push_back(FEmpresas);
    FAvisos->AddErro(PreencherMensagem(kMsgPeriodoAbertoDCTFWeb, {FEmpresas}));
  }
  FAvisos->Listar();
  FAvisos.reset();
}

// The walk by class name, freed also when it fails.
void TnRuvDPDCTFWebAutomatizada::ExecutarNavegador() {
  TnSubProcesso sub(kClasseDCTFWebAutomatizadaExecute);
  // A cast to a reference throws std::bad_cast if the name yields another class, before any
  // parameter is handed over.
  auto& navegador = dynamic_cast<TnRuvDPDCTFWebAutomatizadaExecute&>(*sub);
  // The walk's messages join this screen's tree, and its own display is turned off.
  navegador.SetMsgTreeLista(&Mensagens());
  navegador.SetMsgTreeExibir(false);
  // Back to the text the walk expects: March 2025 goes as "01/03/2025".
  navegador.DefinirParametro(kParamCompetDCTFWeb, FCompet.ParaTextoBR());
  navegador.DefinirParametro(kParamIndicativoApuracaoDCTFWeb, std::to_string(FIndicativoApuracao));
  navegador.DefinirParametro(kParamCodigoEmpresaDCTFWeb, FEmpresas);
  navegador.DefinirParametro(kParamCaminhoDownloadDCTFWeb, FCaminhoDownload);
  // This only arms the walk's timer. The browser steps take place while ExibirModal runs, so
  // leaving it out would end the run before the login page opened.
  if (!navegador.ExecutarProcesso()) return;
  navegador.ExibirModal(kIntervaloInicioDCTFWeb);
}

}  // namespace corvane

namespace nRuvDPDCTFWebAutomatizada_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPDCTFWebAutomatizada>(
                                           corvane::kFatosDCTFWebAutomatizada));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPDCTFWebAutomatizada_U
