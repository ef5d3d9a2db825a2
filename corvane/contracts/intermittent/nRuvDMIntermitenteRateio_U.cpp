/*
 * Defines the apportionment module and its consultation class, and bends the framework's dataset
 * module to the company's switches. On configuration the switches decide the visible columns, and
 * the cloud gets its own expression for the reference. While a row is edited its origin is
 * stamped; on saving, the module's checks run ahead of the framework's. The lookup filter and
 * ChecarOutraEmpresa guard the same rule from two sides: the filter keeps type 1 out of the
 * choices, the check refuses a code that was typed in.
 */
#include "nRuvDMIntermitenteRateio_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nOrigemRegistro_U.h"
#include "corvane/payitems/nRegrasGradeLancamento_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {

// The order keeps a receipt's rows together, by its six key columns, and sorts the items inside
// it.
constexpr TnFatosClasse kFatosIntermitenteRateio{
    .categoria = menu::kIntermitente,
    .caption = kCaptionIntermitenteRateio,
    .ordem = 40,
    .web = false,
    .tabela = "INTERMITENTERATEIO",
    .sql = "SELECT T.* FROM INTERMITENTERATEIO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOCONVOCACAO, "
           "T.COMPET, T.CODIGOTIPOCALC, T.SEQRECIBOINTERMITENTE, T.CODIGOEVENTO",
    .criarMenu = false};

// Starts from the module's facts and passes on top of them what the consultation sets for itself.
constexpr TnFatosClasse kFatosConsultaIntermitenteRateio =
    ConsultaDe(kFatosIntermitenteRateio, {.categoria = menu::kConsultaHistoricos,
                                          .caption = kCaptionIntermitenteRateio,
                                          .ordem = 100,
                                          .direito = TnDireitoClasse::NaoControlado});

// The reference shows only for the items whose reference applies.
constexpr const char* kExpressaoReferenciaCloud = "IF(EXTERNO(\"VERIFICACAMPOREFERENCIA\",[CODIGOEVENTO]),REFEREVENTO,0)";

}  // namespace

// ---------------------------------------------------------------- configuration

// The columns of the apportionment the company uses, once the fields took
// their definitions.
void TnRuvDMIntermitenteRateio::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  const TnChavesRateio chaves = TnChavesRateio::Ler();
  // The switch goes in as the visibility itself, so a column is hidden as well as shown. With "1",
  // "0" and "0" the grid keeps the cost centre and loses the other two.
  EdVisibleField("CODIGOCENTROCUSTO", chaves.rateioGerencial);
  EdVisibleField("CODIGOOUTEMP", chaves.utilRateio);
  EdVisibleField("CODIGOPROFTIPOAULA", chaves.utilCalcProf);
  // The engine's informative items stay out of the grid.
  nClientDataSet().SetFiltroModulo("CodigoEvento < 5000");
  // ESC cancels a pending edit and does nothing when the row is not being edited.
  if (!EhHttp() && !EhHttpExe() && !Headless())
    CriarToolButton(ActionsDataSet(), kAcaoFecharUsandoESC, kAcaoFecharUsandoESC,
                    {.imageIndex = 48, .shortCut = "ESC", .oculto = true, .onExecute = [this](TnAction&) {
                       if (nClientDataSet().EmEdicao()) Cancelar();
                     }});
  // What follows is for the cloud alone; configuration meant for the desktop too has to stand
  // above this return.
  if (!EhCloud()) return;
  TnFieldDefinicao& referencia = GetDefinicao("REFEREVENTO");
  referencia.SetDicLista("DisplayFormat");
  referencia.SetDisplayFormat("");
  // Rows whose item fails the external test show 0, whatever REFEREVENTO holds.
  referencia.SetExpressao(TnSlotExpressao::Valor, kExpressaoReferenciaCloud);
}

void TnRuvDMIntermitenteRateio::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOOUTEMP")) return;
  // A filter of blanks counts as empty, so no stray "and" opens the text. "X = 1" becomes "X = 1
  // and  TIPOOUTEMP <> 1".
  filtro = ApararEspacos(filtro).empty() ? std::string(" TIPOOUTEMP <> 1") : filtro + " and  TIPOOUTEMP <> 1";
}

void TnRuvDMIntermitenteRateio::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  TnField& origem = ds.FieldByName("ORIGEMDADO");
  // An import overwrites whatever origin the row has, while typing fills in a missing one. An
  // imported row edited by hand later therefore keeps 3.
  if (Importacao())
    origem.DefinirValor(TnValor(static_cast<std::int16_t>(kOrigemImportado)));
  else if (origem.EhNulo())
    origem.DefinirValor(TnValor(static_cast<std::int16_t>(kOrigemDigitado)));
}

// ---------------------------------------------------------------- checks

// The apportionment's two checks come before the framework's: its lookup of
// the other company leaves type 1 out, and would refuse one with its own
// text.
void TnRuvDMIntermitenteRateio::ValidarDado() {
  if (!Importacao()) {
    TnRegrasGradeLancamento regras(*this);
    regras.LerChaves();
    if (regras.Chaves().utilRateio && regras.Chaves().rateioGerencial) {
      // The pair is checked first: company 11 without a cost centre gets the message about the
      // pair, not the one about its type.
      regras.ChecarCentroCustoEOutraEmpresa();
      ChecarOutraEmpresa();
    }
  }
  TnDMClientDataSet::ValidarDado();
}

// Labour hire (type 1) is apportioned through its own routines.
void TnRuvDMIntermitenteRateio::ChecarOutraEmpresa() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& outra = ds.FieldByName("CODIGOOUTEMP");
  // A row with neither half of the pair has passed the first check and ends here.
  if (outra.EhNulo()) return;
  const TnValor tipo = PegarValorCampo("OUTRAEMPEMP", "TIPOOUTEMP", "CODIGOEMPRESA = :E AND CODIGOOUTEMP = :O",
                                       {{"E", ds.FieldByName("CODIGOEMPRESA").Valor()}, {"O", outra.Valor()}});
  // A null type passes here and is left to the framework's validation.
  if (!tipo.EhNulo() && tipo.ComoInteger() == 1) throw EnField("CODIGOOUTEMP", kMsgTipoOutraEmpresaRateioIntermitente);
}

}  // namespace corvane

namespace nRuvDMIntermitenteRateio_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMIntermitenteRateio>(corvane::kFatosIntermitenteRateio),
    fw::Classe<corvane::TnRuvDCIntermitenteRateio>(corvane::kFatosConsultaIntermitenteRateio));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMIntermitenteRateio_U
