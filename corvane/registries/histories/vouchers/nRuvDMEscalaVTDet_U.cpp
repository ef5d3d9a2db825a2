#include "nRuvDMEscalaVTDet_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMEscalaVT_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "corvane/registries/company/nRuvDMLinhaTransp_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

namespace {
// A detail of the scales: no menu item of its own, the scales' right.
constexpr TnFatosClasse kFatosEscalaVTDet{
    .categoria = menu::kValeTransporte,
    .caption = "Detalhes da Escala",
    .ordem = 0,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMEscalaVT",
    .tabela = "ESCALAVTDET",
    .sql = "SELECT T.* FROM ESCALAVTDET T ORDER BY T.CODIGOESCVT, T.CODIGOLINHAVT"};
constexpr TnFatosClasse kFatosConsultaEscalaVTDet = ConsultaDe(
    kFatosEscalaVTDet,
    {.categoria = menu::kConsultaValeTransporte,
     .caption = "Detalhe da Escala de Vale Transporte",
     .ordem = 0,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOESCVT, T.CODIGOLINHAVT, L.NOMELINHAVT FROM ESCALAVTDET T LEFT JOIN LINHATRANSP L ON "
            "L.CODIGOLINHAVT = T.CODIGOLINHAVT ORDER BY T.CODIGOESCVT, T.CODIGOLINHAVT",
     .criarMenu = false});
}  // namespace

void TnRuvDMEscalaVTDet::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  CorrigirDisplayLabel("CONFORME");
}

// A new line counts its passes by the days of the schedule until told.
void TnRuvDMEscalaVTDet::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  nClientDataSet().FieldByName("CONFORME").DefinirValor(TnValor(kConformeDiasEscala));
}

// The enabling and emptying of the quantities by CONFORME are the entries'
// expressions; the save empties the side the kind does not use once more.
void TnRuvDMEscalaVTDet::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGOESCVT")) <= 0) throw EnField("CODIGOESCVT", kMsgCodigoEscalaVTInvalido);
  if (InteiroOuZero(ds.FieldByName("CODIGOLINHAVT")) <= 0) throw EnField("CODIGOLINHAVT", kMsgCodigoLinhaInvalido);
  const int conforme = InteiroOuZero(ds.FieldByName("CONFORME"));
  if (conforme != kConformeDiasEscala && conforme != kConformeQtdeFixa)
    throw EnField("CONFORME", kMsgConformeInvalido);
  if (conforme == kConformeDiasEscala) {
    ds.FieldByName("QTDEFIXA").Clear();
    return;
  }
  if (InteiroOuZero(ds.FieldByName("QTDEFIXA")) <= 0) throw EnField("QTDEFIXA", kMsgQtdeFixaPassesZero);
  ds.FieldByName("QTDEUTIL").Clear();
}

void TnRuvDCEscalaVTDet::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  RotularCampoJuntado(nClientDataSet(), "NOMELINHAVT", "Nome da Linha de Transporte");
}

}  // namespace corvane

namespace nRuvDMEscalaVTDet_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMEscalaVTDet>(corvane::kFatosEscalaVTDet),
                                   fw::Classe<corvane::TnRuvDCEscalaVTDet>(corvane::kFatosConsultaEscalaVTDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEscalaVTDet_U
