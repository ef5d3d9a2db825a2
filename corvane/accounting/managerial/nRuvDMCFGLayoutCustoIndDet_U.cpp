/*
 * Lets the kind in TIPO decide which of three fields a component row may and must fill: pay item,
 * service or social security kind. The same small predicates serve the field configuration and the
 * clearing done before a save, so a new kind has to be added there.
 */
#include "nRuvDMCFGLayoutCustoIndDet_U.h"

#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// The access right is borrowed from the class of the statement lines, named here as text, so
// renaming that class must reach this string as well.
constexpr TnFatosClasse kFatosCFGLayoutCustoIndDet{
    .categoria = menu::kDetalhesDemonstrativosGerenciais,
    .caption = "Configuração Layout Custo e Indicadores",
    .ordem = 50,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMCFGLayoutCustoInd",
    .tabela = "CFGLAYOUTCUSTOINDDET",
    .sql = "SELECT T.CODIGOCFGLAYOUTCUSTOIND, T.CODIGOLAYOUTCUSTOINDFOLHA, T.SEQ, T.TIPO, T.CODIGOEVENTO, "
           "T.CODIGOSERVICO, T.TIPOPREVIDSOCIAL, T.DESCRICAOCOMPL, T.TIPOACAO FROM CFGLAYOUTCUSTOINDDET T "
           "ORDER BY T.CODIGOCFGLAYOUTCUSTOIND, T.CODIGOLAYOUTCUSTOINDFOLHA, T.SEQ",
    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaCFGLayoutCustoIndDet = ConsultaDe(kFatosCFGLayoutCustoIndDet);

bool UsaEvento(int tipo) { return tipo == 1 || tipo == 9; }
bool UsaServico(int tipo) { return tipo == 2; }
bool UsaPrevidencia(int tipo) { return tipo == 7 || tipo == 8; }
// A null kind reads as 0, which no predicate accepts, so a row without a kind has all three fields
// closed and optional.
int Tipo(const TnClientDataSet& ds) {
  const TnField& f = ds.FieldByName("TIPO");
  return f.EhNulo() ? 0 : static_cast<int>(f.ComoInteger());
}
}  // namespace

void TnRuvDMCFGLayoutCustoIndDet::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  // A null field passes on purpose and configures everything; of the named fields only TIPO does.
  // With kind 7, TIPOPREVIDSOCIAL becomes open and required while the other two are closed.
  if (campo != nullptr && campo->Nome() != "TIPO") return;
  const int tipo = Tipo(nClientDataSet());
  for (const auto& [nome, usa] : {std::pair{"CODIGOEVENTO", UsaEvento(tipo)}, std::pair{"CODIGOSERVICO", UsaServico(tipo)},
                                  std::pair{"TIPOPREVIDSOCIAL", UsaPrevidencia(tipo)}}) {
    EdEnabledField(nome, usa);
    EdRequiredField(nome, usa);
  }
}

void TnRuvDMCFGLayoutCustoIndDet::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (campo.Nome() == "TIPO") ChecarConfigurarCampo(campo);
}

// A kind of pay items keeps no service; any other kind no pay item.
void TnRuvDMCFGLayoutCustoIndDet::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  auto& ds = nClientDataSet();
  // Clear writes to the row, so it runs only while the row is being edited.
  if (!ds.EmEdicao()) return;
  ds.FieldByName(UsaEvento(Tipo(ds)) ? "CODIGOSERVICO" : "CODIGOEVENTO").Clear();
}

}  // namespace corvane

namespace nRuvDMCFGLayoutCustoIndDet_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMCFGLayoutCustoIndDet>(kFatosCFGLayoutCustoIndDet),
                                   fw::Classe<TnRuvDCCFGLayoutCustoIndDet>(kFatosConsultaCFGLayoutCustoIndDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCFGLayoutCustoIndDet_U
