#include "nRuvDMFUNCCTPS_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nLimparString_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFuncoesCTPSFolha_U.h"
#include "platform/payroll/rules/nFuncoesHistoricoFolha_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr const char* kClasse = "TnRuvDMFUNCCTPS";
constexpr const char* kCaption = "Carteira de Trabalho e Previdência Social (CTPS)";

constexpr TnFatosClasse kFatosFUNCCTPS{.categoria = menu::kHistoricos,
                                       .caption = kCaption,
                                       .ordem = 35,
                                       .tabela = "FUNCCTPS",
                                       .sql =
                                           "SELECT T.* FROM FUNCCTPS T ORDER BY T.CODIGOEMPRESA, "
                                           "T.CODIGOFUNCCONTR, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaFUNCCTPS = ConsultaDe(
    kFatosFUNCCTPS,
    {.categoria = menu::kConsultaHistoricos,
     .caption = kCaption,
     .ordem = 905,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.DATAINICIAL, T.UTILIZACARTEIRADIGITAL, "
            "T.NUMEROCTPS, T.SERIECTPS, T.SIGLAESTADOCTPS, T.EXPEDCTPS FROM FUNCCTPS T JOIN FUNCCONTRATO C ON "
            "C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON "
            "P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL",
     .criarMenu = false});

}  // namespace

std::string NormalizarSerieCTPS(std::string_view serie) {
  return PreencherEsquerda(LimparStrToAlphaNumeric(serie), kTamanhoSerieCTPS);
}

bool TnRuvDMFUNCCTPS::UsaCarteiraDigital() const {
  return ApararEspacos(nClientDataSet().FieldByName("UTILIZACARTEIRADIGITAL").ComoString()) == "1";
}

void TnRuvDMFUNCCTPS::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMCDSDataInicial::ConfigurarAutoValor(campo);
  if (!campo) GravarTipoAlteracaoeSocial();
}

// The event action is the contract's, not this history's: it is left as the
// base has it; the status label is this form's.
void TnRuvDMFUNCCTPS::DepoisConfigurar() {
  TnDMClientDataSetRescisaoeSocial::DepoisConfigurar();
  AplicarModoDetalhe(false);
  CriarLabelStatus();
}

// An edit records its own alteration kind, as an insert did when it began.
void TnRuvDMFUNCCTPS::nClientDataSetBeforePost() {
  TnRuvDMCDSDataInicial::nClientDataSetBeforePost();
  GravarTipoAlteracaoeSocial();
}

void TnRuvDMFUNCCTPS::nClientDataSetBeforeDelete() {
  TnRuvDMCDSDataInicial::nClientDataSetBeforeDelete();
  ChecarExclusaoDataAdmissao();
}

// Leaving a paper card's series: what was typed is kept as five letters or
// digits.
void TnRuvDMFUNCCTPS::nClientDataSetDefIntExit(TnField& campo) {
  TnRuvDMCDSDataInicial::nClientDataSetDefIntExit(campo);
  if (!IguaisSemCaixa(campo.Nome(), "SERIECTPS") || !nClientDataSet().EmEdicao() || UsaCarteiraDigital()) return;
  if (campo.EhNulo() || ApararEspacos(campo.ComoString()).empty()) return;
  const std::string serie = NormalizarSerieCTPS(campo.ComoString());
  if (serie != campo.ComoString()) campo.DefinirValor(serie);
}

void TnRuvDCFUNCCTPS::ConfigurarTabela() {
  TnRuvDCCDSDataInicial::ConfigurarTabela();
  nClientDataSet().AddIndex("Data Inicial", "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
}

namespace {

void AoIniciar() {
  RegistrarFuncoesHistoricoFolha();
  RegistrarFuncoesCTPSFolha();
  PublicarMetodosHistorico(kClasse, nullptr);
}

void AoFinalizar() {
  RemoverMetodosHistorico(kClasse);
  DesregistrarFuncoesCTPSFolha();
}

}  // namespace

}  // namespace corvane

namespace nRuvDMFUNCCTPS_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::AoIniciar, .aoFinalizar = corvane::AoFinalizar},
                                   fw::Classe<corvane::TnRuvDMFUNCCTPS>(corvane::kFatosFUNCCTPS),
                                   fw::Classe<corvane::TnRuvDCFUNCCTPS>(corvane::kFatosConsultaFUNCCTPS));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFUNCCTPS_U
