#include "nRuvDMCalculoEventoDif_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nOrigemDado_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosCalculoEventoDif{
    .categoria = menu::kUtilitariosCorrecao,
    .caption = kCaptionCalculoEventoDif,
    .ordem = 85,
    .web = false,
    .tabela = "CALCULOEVENTODIF",
    .sql = "SELECT T.* FROM CALCULOEVENTODIF T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, "
           "T.SEQ, T.CODIGOEVENTO"};
constexpr TnFatosClasse kFatosConsultaCalculoEventoDif =
    ConsultaDe(kFatosCalculoEventoDif,
               {.categoria = menu::kConsultaUtilitariosCalculo,
                .caption = kCaptionCalculoEventoDif,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.SEQ, T.CODIGOEVENTO "
                       "FROM CALCULOEVENTODIF T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, "
                       "T.SEQ, T.CODIGOEVENTO",
                .criarMenu = false});
}  // namespace

std::string TnRuvDMCalculoEventoDif::PegarVerificaSelecao() const { return kVerificaSelecaoCalculoEventoDif; }

// ---------------------------------------------------------------- automatic values

// The row's pass: as it is inserted (where the entry's AUTOINC draws the
// sequence for an empty key) and again as it is posted.
void TnRuvDMCalculoEventoDif::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!campo) MarcarValoresAutomaticos();
}

void TnRuvDMCalculoEventoDif::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  MarcarValoresAutomaticos();
}

void TnRuvDMCalculoEventoDif::MarcarValoresAutomaticos() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  const bool tinha = ds.HouveAlteracoes();
  TnField& origem = ds.FieldByName("ORIGEMDADO");
  const auto nova = static_cast<std::int16_t>(Importacao() ? kOrigemImportado : kOrigemDigitado);
  if (origem.EhNulo() || origem.ComoInteger() != nova) origem.DefinirValor(nova);
  for (const char* nome : {"REFEREVENTO", "VALOREVENTO", "BASEEVENTO"})
    if (TnField& f = ds.FieldByName(nome); f.EhNulo()) f.DefinirValor(TnDecimal());
  const bool complementarVisivel = GetDefinicao("COMPLEMENTAR").Visible() && EstadoCampo("COMPLEMENTAR").visible;
  if (TnField& complementar = ds.FieldByName("COMPLEMENTAR"); !complementarVisivel && !complementar.EhNulo())
    complementar.Clear();
  // Only a row being inserted is numbered; a saved row keeps its key.
  if (TnField& seq = ds.FieldByName("SEQ"); ds.State() == TnDataSetState::dsInsert && seq.EhNulo())
    seq.DefinirValor(PegarProximaSequence(Contexto().Conexao(), kSequenciaCalculoEventoDif));
  ds.SetTemAlteracao(tinha);
}

// ---------------------------------------------------------------- lookup twin

std::string TnRuvDCCalculoEventoDif::PegarVerificaSelecao() const { return kVerificaSelecaoCalculoEventoDif; }

void TnRuvDCCalculoEventoDif::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex(kOrdemConsultaCalculoEventoDif, "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR;SEQ;CODIGOEVENTO");
}

}  // namespace corvane

namespace nRuvDMCalculoEventoDif_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMCalculoEventoDif>(corvane::kFatosCalculoEventoDif),
                                   fw::Classe<corvane::TnRuvDCCalculoEventoDif>(corvane::kFatosConsultaCalculoEventoDif));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCalculoEventoDif_U
