/*
 * Ties RESILICAORATEIO to two modules, an editable one and a lookup, and gives the editable one
 * its row behaviour. Each override runs the base method first and then adds one step: a display
 * format on the cloud, the row's origin, or the numbering of SEQEV. The unit constant at the end
 * pairs each class with its facts.
 */
#include "nRuvDMResilicaoRateio_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nOrigemRegistro_U.h"
#include "nRuvDMResilicaoMovim_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// The ORDER BY follows the five columns of kChaveResilicaoRateio, so the rows of one event stay
// together in SEQEV order.
constexpr TnFatosClasse kFatosResilicaoRateio{
    .categoria = menu::kFuncionariosCadastros,
    .caption = kCaptionResilicaoRateio,
    .ordem = 2,
    .direitoDe = "TnRuvDMResilicao",
    .tabela = "RESILICAORATEIO",
    .sql = "SELECT T.* FROM RESILICAORATEIO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.SEQ, T.CODIGOEVENTO, "
           "T.SEQEV",
    .criarMenu = false};

// Differs from the editable facts in its category, in order 10 instead of 2 and in access that is
// not controlled.
constexpr TnFatosClasse kFatosConsultaResilicaoRateio = ConsultaDe(kFatosResilicaoRateio,
                                                                   {.categoria = menu::kConsultas,
                                                                    .caption = kCaptionResilicaoRateio,
                                                                    .ordem = 10,
                                                                    .direito = TnDireitoClasse::NaoControlado,
                                                                    .indice = kChaveResilicaoRateio,
                                                                    .criarMenu = false});

}  // namespace

// The web client takes the reference as it is typed.
void TnRuvDMResilicaoRateio::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  if (!EhCloud()) return;
  TnFieldDefinicao& referencia = GetDefinicao("REFEREVENTO");
  referencia.SetDicLista("DisplayFormat");
  referencia.SetDisplayFormat("");
}

void TnRuvDMResilicaoRateio::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  // Only the pass without a field, on a row being edited, sets the origin; a call for a single
  // field leaves ORIGEMDADO alone.
  if (campo || !ds.EmEdicao()) return;
  ds.FieldByName("ORIGEMDADO")
      .DefinirValor(TnValor(static_cast<std::int16_t>(Importacao() ? kOrigemImportado : kOrigemDigitado)));
}

void TnRuvDMResilicaoRateio::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  // SEQEV closes the key, so two rows of the same event differ by it alone.
  NumerarSeqEvDoEvento(*this, campo);
}

}  // namespace corvane

namespace nRuvDMResilicaoRateio_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMResilicaoRateio>(corvane::kFatosResilicaoRateio),
                                   fw::Classe<corvane::TnRuvDCResilicaoRateio>(corvane::kFatosConsultaResilicaoRateio));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMResilicaoRateio_U
