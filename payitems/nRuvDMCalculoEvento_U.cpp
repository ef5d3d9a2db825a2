#include "nRuvDMCalculoEvento_U.h"

#include "frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kVerificaSelecao = "CodigoEmpresa;CodigoPerCalculo";

constexpr TnFatosClasse kFatosCalculoEvento{.categoria = menu::kUtilitarios,
                                            .caption = kCaptionCalculoEvento,
                                            .direitoDe = kClasseFuncPerCalculo,
                                            .tabela = "CALCULOEVENTO",
                                            .sql =
                                                "SELECT T.* FROM CALCULOEVENTO T ORDER BY T.CODIGOEMPRESA, "
                                                "T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.CODIGOEVENTO"};
constexpr TnFatosClasse kFatosCalculoEventoCloud{.categoria = menu::kUtilitarios,
                                                 .caption = kCaptionCalculoEvento,
                                                 .direitoDe = kClasseFuncPerCalculoCloud,
                                                 .tabela = kFatosCalculoEvento.tabela,
                                                 .sql = kFatosCalculoEvento.sql};
// The twin names each pay item.
constexpr TnFatosClasse kFatosConsultaCalculoEvento =
    ConsultaDe(kFatosCalculoEvento,
               {.categoria = menu::kConsultaUtilitariosCalculo,
                .caption = kCaptionConsultaCalculoEvento,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT T.*, E.DESCREVENTO FROM CALCULOEVENTO T "
                       "LEFT JOIN EVENTO E ON E.CODIGOEVENTO = T.CODIGOEVENTO "
                       "ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.CODIGOEVENTO"});

// Opened on its own (from its menu, without a detail's suffix) the module
// lists the rows of every contract of the period, so the contract shows.
void MostrarContratoForaDaFicha(TnDMClientDataSet& dm) {
  if (dm.Sufixo().empty()) dm.EdVisibleField("CODIGOFUNCCONTR", true);
}
}  // namespace

// ---------------------------------------------------------------- configuration

std::string TnRuvDMCalculoEvento::PegarVerificaSelecao() const { return kVerificaSelecao; }

// Who typed a row and when are this database's own: an import never gives them.
void TnRuvDMCalculoEvento::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  GetDefinicao("CODIGOUSUARIO").SetNaoImportar(true);
  GetDefinicao("DATAHORALCTO").SetNaoImportar(true);
}

void TnRuvDMCalculoEvento::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  MostrarContratoForaDaFicha(*this);
  MostrarOrigem();
}

// ---------------------------------------------------------------- automatic values

// A new row gets them as it is appended, and every row again as it is
// saved: ConfigurarAutoValor alone runs for new rows only.
void TnRuvDMCalculoEvento::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!campo && nClientDataSet().State() == TnDataSetState::dsInsert) MarcarValoresAutomaticos();
}

void TnRuvDMCalculoEvento::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  MarcarValoresAutomaticos();
}

// A row saved here is no longer the engine's: it is typed, or imported while
// the module imports, whatever it was; an empty base, reference or value is
// zero. The framework stamps the user and the moment as the row is posted.
// None of these counts as the person's change.
void TnRuvDMCalculoEvento::MarcarValoresAutomaticos() {
  TnClientDataSet& ds = nClientDataSet();
  const bool tinha = ds.HouveAlteracoes();
  TnField& origem = ds.FieldByName("ORIGEMDADO");
  const auto nova = static_cast<std::int16_t>(Importacao() ? kOrigemImportado : kOrigemDigitado);
  if (origem.EhNulo() || origem.ComoInteger() != nova) origem.DefinirValor(nova);
  for (const char* nome : {"REFEREVENTO", "VALOREVENTO", "BASEEVENTO"})
    if (TnField& f = ds.FieldByName(nome); f.EhNulo()) f.DefinirValor(TnDecimal());
  ds.SetTemAlteracao(tinha);
}

// ---------------------------------------------------------------- status

void TnRuvDMCalculoEvento::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  MostrarOrigem();
}

void TnRuvDMCalculoEvento::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  MostrarOrigem();
}

void TnRuvDMCalculoEvento::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  MostrarOrigem();
}

void TnRuvDMCalculoEvento::nClientDataSetAfterCancel() {
  TnDMClientDataSet::nClientDataSetAfterCancel();
  MostrarOrigem();
}

// Where the row came from, on the screen beside the pay item; nothing while
// importing or without a screen, or for an origin not of this table.
void TnRuvDMCalculoEvento::MostrarOrigem() {
  const TnClientDataSet& ds = nClientDataSet();
  std::string texto;
  if (!SemForm() && !Importacao() && (!ds.IsEmpty() || ds.EmEdicao())) {
    const TnField& origem = ds.FieldByName("ORIGEMDADO");
    if (!origem.EhNulo()) texto = TextoOrigemLancamento(origem.ComoInteger());
  }
  DefinirTextoStatus(*this, kStatusOrigem, "CODIGOEVENTO", texto);
}

// ---------------------------------------------------------------- lookup twin

std::string TnRuvDCCalculoEvento::PegarVerificaSelecao() const { return kVerificaSelecao; }

// The pay item's description comes with the rows, and they sort by it too.
void TnRuvDCCalculoEvento::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  GetDefinicao("DESCREVENTO").SetDisplayLabel(kLegendaDescricaoEvento);
  nClientDataSet().AddIndex(kOrdemNome, "DESCREVENTO");
}

void TnRuvDCCalculoEvento::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  MostrarContratoForaDaFicha(*this);
}

}  // namespace corvane

namespace nRuvDMCalculoEvento_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCalculoEvento>(corvane::kFatosCalculoEvento),
                                   fw::Classe<corvane::TnRuvDMCalculoEventoCloud>(corvane::kFatosCalculoEventoCloud),
                                   fw::Classe<corvane::TnRuvDCCalculoEvento>(corvane::kFatosConsultaCalculoEvento));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCalculoEvento_U
