#include "nRuvDMFuncAnuidade_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvRegrasAnuidade_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"

namespace corvane {

using namespace fw;
using namespace report;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosFuncAnuidade{
    .categoria = menu::kHistoricos,
    .caption = "Anuidades - Históricos",
    .ordem = 60,
    .web = false,
    .tabela = "FUNCANUIDADE",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.INICIOANUIDADE, T.TIPOANUIDADE, T.PERCANUIDADE, "
           "T.NUMEROANOS, T.TETOMAXIMOGRATIF, T.CONSIDANUIDADE, T.DATAFINAL, T.PERCGARANT, T.PERCANUIDADEOUTRA, "
           "T.NUMEROANOSOUTRA, T.REGRAENTREANUIDADES FROM FUNCANUIDADE T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.INICIOANUIDADE"};
constexpr TnFatosClasse kFatosConsultaFuncAnuidade =
    ConsultaDe(kFatosFuncAnuidade,
               {.categoria = menu::kConsultaHistoricos,
                .caption = "Anuidade do Funcionário",
                .ordem = 20,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.INICIOANUIDADE, T.TIPOANUIDADE, "
                       "T.PERCANUIDADE, T.NUMEROANOS FROM FUNCANUIDADE T "
                       "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
                       "C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
                       "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
                       "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.INICIOANUIDADE",
                .criarMenu = false});

// Without a second percentage the second block counts no years.
void ZerarAnosSemSegundoPercentual(TnClientDataSet& ds) {
  if (DecimalOuZero(ds.FieldByName("PERCANUIDADEOUTRA")) > TnDecimal()) return;
  TnField& anos = ds.FieldByName("NUMEROANOSOUTRA");
  if (anos.EhNulo() || anos.ComoInteger() != 0) anos.DefinirValor(static_cast<std::int16_t>(0));
}
}  // namespace

// ---------------------------------------------------------------- editing module

std::optional<std::string> TnRuvDMFuncAnuidade::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (auto vigencia = CondicaoSelecaoVigencia(nome, TabelaPrincipal(), alias)) return vigencia;
  return TnDMClientDataSetRescisao::CondicaoSelecao(nome, alias);
}

void TnRuvDMFuncAnuidade::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  CriarAcaoImprimir(*this, "nruvRRFuncAnuidade");
}

void TnRuvDMFuncAnuidade::ValidarDado() {
  ZerarAnosSemSegundoPercentual(nClientDataSet());
  TnDMClientDataSetRescisao::ValidarDado();
  ChecarRegraAnuidade(nClientDataSet());
}

// ---------------------------------------------------------------- lookup twin

std::optional<std::string> TnRuvDCFuncAnuidade::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (auto vigencia = CondicaoSelecaoVigencia(nome, TabelaPrincipal(), alias)) return vigencia;
  return fw::TnDMConsultaRescisao::CondicaoSelecao(nome, alias);
}

void TnRuvDCFuncAnuidade::ConfigurarTabela() {
  fw::TnDMConsultaRescisao::ConfigurarTabela();
  nClientDataSet().AddIndex("Nome", "CODIGOEMPRESA;NOMEFUNC;INICIOANUIDADE");
}

void TnRuvDCFuncAnuidade::DepoisConfigurar() {
  fw::TnDMConsultaRescisao::DepoisConfigurar();
  RotularCampoJuntado(nClientDataSet(), "NOMEFUNC", "Nome");
}

}  // namespace corvane

namespace nRuvDMFuncAnuidade_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMFuncAnuidade>(corvane::kFatosFuncAnuidade),
                                   fw::Classe<corvane::TnRuvDCFuncAnuidade>(corvane::kFatosConsultaFuncAnuidade));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncAnuidade_U
