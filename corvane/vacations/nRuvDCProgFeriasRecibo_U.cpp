#include "nRuvDCProgFeriasRecibo_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDCProgFerias_U.h"
#include "nSelecaoProgFerias_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosConsultaProgFeriasRecibo{.categoria = menu::kConsultaFerias,
                                                       .caption = kCaptionConsultaProgFeriasRecibo,
                                                       .ordem = 60,
                                                       .direito = TnDireitoClasse::NaoControlado,
                                                       .tipoObjeto = kTipoClasseConsulta,
                                                       .tabela = "PROGFERIAS",
                                                       .sql = kSQLConsultaProgFeriasRecibo,
                                                       .indice = kIndiceConsultaProgFeriasRecibo};

}  // namespace

std::string TnRuvDCProgFeriasRecibo::PegarVerificaSelecao() const { return kSelecaoConsultaProgFerias; }

// The same widening as the schedule's, on this statement's alias.
std::optional<std::string> TnRuvDCProgFeriasRecibo::CondicaoSelecao(const TnNomeSelecao& nome,
                                                                    const std::string& alias) {
  if (auto propria = CondicaoSelecaoProgFerias(nome, alias)) return propria;
  return TnDMConsultaRescisao::CondicaoSelecao(nome, alias);
}

// The schedule's labels (its table's); the worker's name and the doubled
// days, which a receipt requires.
void TnRuvDCProgFeriasRecibo::DataModuleCreate() {
  TnDMConsultaRescisao::DataModuleCreate();
  TnClientDataSet& ds = nClientDataSet();
  if (TnField* nome = ds.FindField("NOMEFUNC")) nome->DisplayLabel = "Nome";
  if (TemDefinicao("NOMEFUNC")) {
    GetDefinicao("NOMEFUNC").SetDisplayLabel("Nome");
    GetDefinicao("NOMEFUNC").SetHint("Nome do Funcionário");
  }
  for (const char* campo : {"DIASDOBROFERIAS", "DIASDOBROABONO"}) {
    if (TemDefinicao(campo)) GetDefinicao(campo).SetRequired(true);
    if (TnField* f = ds.FindField(campo)) f->Required = true;
  }
}

}  // namespace corvane

namespace nRuvDCProgFeriasRecibo_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCProgFeriasRecibo>(
                                           corvane::kFatosConsultaProgFeriasRecibo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCProgFeriasRecibo_U
