/*
 * Stores a termination pay entry typed as one text, deciding at post time whether that text
 * becomes the reference or the amount of the RESCISAOMOVIM row. The text lives in a free entry
 * declared when the module is created, so REFEREVENTO and VALOREVENTO are filled from it only when
 * nClientDataSetBeforePost runs. That handler distributes the text and then looks for another
 * stored row of the same termination and pay item. Both steps refuse by exception, which stops the
 * post. GravarReferValorKIV works on whatever module and entry name it is given, so it depends on
 * the columns and not on this class.
 */
#include "nRuvDMRescisaoMovimKIV_U.h"

#include <cstdint>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMRescisaoEvento_U.h"
#include "nRuvDMRescisaoMovim_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRuvOMascEvento_U.h"

namespace corvane {

using namespace fw;

namespace {

// The portal's entries pay the workers: the termination's right is checked.
constexpr TnFatosClasse kFatosRescisaoMovimKIV{
    .categoria = menu::kRescisoes,
    .caption = kCaptionRescisaoMovimKIV,
    .direitoDe = "TnRuvDMRescisao",
    .tabela = "RESCISAOMOVIM",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, T.CODIGOEVENTO, T.SEQ, T.REFEREVENTO, "
           "T.VALOREVENTO, T.ORIGEMDADO, T.CODIGOCENTROCUSTO, T.CODIGOOUTEMP, T.CODIGOPROFTIPOAULA, "
           "T.BUSCARULTVALORCALC FROM RESCISAOMOVIM T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, "
           "T.CODIGOEVENTO, T.SEQ"};

}  // namespace

std::optional<TnDecimal> LerValorKIV(std::string_view texto) {
  std::string t(ApararEspacos(texto));
  // The separator is settled before the dots are dropped: "1.234.56" becomes "1.234,56" here and
  // "1234,56" after the loop. A single dot is therefore a decimal mark even before three digits:
  // "1.234" is read as 1,234 and rounded to 1,23.
  if (t.find(',') == std::string::npos) {
    const std::size_t ponto = t.rfind('.');
    if (ponto != std::string::npos) t[ponto] = ',';
  }
  std::string semPontos;
  for (char c : t)
    if (c != '.') semPontos += c;
  // Only a blank text arrives here empty; a text made of dots alone has already had its last one
  // turned into a comma.
  if (semPontos.empty()) return std::nullopt;
  const std::optional<TnDecimal> lido = TnDecimal::Ler(semPontos);
  if (!lido) return std::nullopt;
  return lido->Arredondar(2);
}

std::string TnRuvDMRescisaoMovimKIV::ChavePrimaria() const { return kChaveRescisaoMovim; }
std::string TnRuvDMRescisaoMovimKIV::PegarVerificaSelecao() const { return kSelecaoRescisaoMovim; }

std::optional<std::string> TnRuvDMRescisaoMovimKIV::CondicaoSelecao(const TnNomeSelecao& nome,
                                                                   const std::string& alias) {
  // DataResc is not among the columns this module selects, so its condition is built apart; an
  // empty alias falls back to the table name so that the columns stay qualified.
  if (IguaisSemCaixa(nome.campo, "DataResc"))
    return CondicaoDataRescisaoDoEvento(nome, alias.empty() ? std::string("RESCISAOMOVIM") : alias);
  return TnDMClientDataSetRescisao::CondicaoSelecao(nome, alias);
}

// The text is the form's own input, typed below the pay item.
void TnRuvDMRescisaoMovimKIV::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  DeclararEntradaLivre(*this, {.nome = kCampoReferValor,
                               .legenda = kLegendaReferValor,
                               .tipo = TnTipoEntradaLivre::Texto,
                               .depoisDe = "CODIGOEVENTO"});
}

void TnRuvDMRescisaoMovimKIV::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  GetDefinicao("ORIGEMDADO").TrocarNomesValores("Calculado=1 | Digitado=2 | Importado=3");
  // The person types the single text only; the two columns it is resolved into, the origin and the
  // sequence stay in the row but off the form.
  for (const char* campo : {"REFEREVENTO", "VALOREVENTO", "ORIGEMDADO", "SEQ"}) EdVisibleField(campo, false);
}

void TnRuvDMRescisaoMovimKIV::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  TnField& origem = ds.FieldByName("ORIGEMDADO");
  // Filled only when null, so a row that already came as calculated or imported keeps its origin;
  // 2 is "Digitado" in the list set by DepoisConfigurar.
  if (origem.EhNulo()) origem.DefinirValor(std::int16_t{2});
}

void TnRuvDMRescisaoMovimKIV::nClientDataSetBeforePost() {
  TnDMClientDataSetRescisao::nClientDataSetBeforePost();
  // Goes before the duplicate check so that a missing or unreadable text is reported without
  // querying the table.
  DistribuirReferValor();
  // Raised rather than shown and dropped: every face tells the person why
  // nothing was saved.
  if (LancamentoJaGravado()) throw std::runtime_error(kMsgLancamentoIgualKIV);
}

// An item that opens the reference keeps the text as the reference (as its
// mask reads it); any other takes it as the amount.
void TnRuvDMRescisaoMovimKIV::DistribuirReferValor() {
  TnClientDataSet& ds = nClientDataSet();
  const std::string texto(ApararEspacos(ValorEntradaLivre(*this, kCampoReferValor)));
  if (texto.empty()) throw EnField(kCampoReferValor, kMsgReferValorObrigatorio);
  const TnField& evento = ds.FieldByName("CODIGOEVENTO");
  // No pay item, or one without procedure or reference type, gives no decision here, and the text
  // is then taken as an amount.
  const std::optional<TnCamposEntrada> campos =
      CamposReferValorRescisao(evento.EhNulo() ? std::nullopt : std::optional<int>(evento.ComoInteger()));
  const bool comoReferencia = campos && campos->referenciaAtivo;
  const std::string lido = GravarReferValorKIV(*this, kCampoReferValor, texto, comoReferencia);
  // The amount goes back to the entry as it was understood, "1.234.56" showing as "1234,56". A
  // reference keeps the typed text, because the stored number may be in another unit: "8:30" is
  // stored as 510 minutes.
  if (!comoReferencia) DefinirValorEntradaLivre(*this, kCampoReferValor, lido);
}

std::string GravarReferValorKIV(TnDMClientDataSet& dm, const std::string& campoTexto, const std::string& texto,
                                bool comoReferencia) {
  TnClientDataSet& ds = dm.nClientDataSet();
  if (comoReferencia) {
    // The mask has the first say so that hours become minutes; the plain decimal reading is tried
    // only when the mask gives no value.
    std::optional<TnDecimal> referencia = payroll::LerMinutosPelaMascara(
        dm.GetDefinicao("REFEREVENTO"), InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")), InteiroOuZero(ds.FieldByName("CODIGOEVENTO")), texto);
    if (!referencia) referencia = LerValorKIV(texto);
    if (!referencia) throw EnField(campoTexto, kMsgReferValorInvalido + texto);
    ds.FieldByName("REFEREVENTO").DefinirValor(*referencia);
    // The other column is zeroed rather than left alone, so a stored row edited to an item of the
    // other kind does not end up with both a reference and an amount.
    ds.FieldByName("VALOREVENTO").DefinirValor(TnDecimal());
    return texto;
  }
  const std::optional<TnDecimal> valor = LerValorKIV(texto);
  if (!valor) throw EnField(campoTexto, kMsgReferValorInvalido + texto);
  ds.FieldByName("VALOREVENTO").DefinirValor(*valor);
  ds.FieldByName("REFEREVENTO").DefinirValor(TnDecimal());
  return valor->ParaTextoBR(2, false);
}

// Another stored entry of the termination's pay item (a stored entry posted
// again is not compared with itself).
bool TnRuvDMRescisaoMovimKIV::LancamentoJaGravado() const {
  const TnClientDataSet& ds = nClientDataSet();
  // Cost centre, other company and class type are not compared: a termination takes one entry for
  // each pay item here, whatever those columns hold.
  std::string condicao =
      "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPLEMENTAR = :S AND CODIGOEVENTO = :V";
  TnParametros p{{"E", InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"))},
                 {"C", InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"))},
                 {"S", InteiroOuZero(ds.FieldByName("COMPLEMENTAR"))},
                 {"V", InteiroOuZero(ds.FieldByName("CODIGOEVENTO"))}};
  // The row is excluded by its old key, because the pay item may have been changed in this edit.
  // Turning stored item 4990, sequence 1, into 4991 excludes only 4990/1, so a 4991 already stored
  // is still found and refused.
  if (ds.State() == TnDataSetState::dsEdit && !ds.FieldByName("SEQ").OldValue().EhNulo()) {
    condicao += " AND NOT (CODIGOEVENTO = :VA AND SEQ = :Q)";
    p.Adicionar("VA", ds.FieldByName("CODIGOEVENTO").OldValue());
    p.Adicionar("Q", ds.FieldByName("SEQ").OldValue());
  }
  return PegarTemRegistro("RESCISAOMOVIM", "CODIGOEMPRESA", condicao, p);
}

}  // namespace corvane

namespace nRuvDMRescisaoMovimKIV_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMRescisaoMovimKIV>(corvane::kFatosRescisaoMovimKIV));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRescisaoMovimKIV_U
