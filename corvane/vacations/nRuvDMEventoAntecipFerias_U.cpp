#include "nRuvDMEventoAntecipFerias_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMEventoAntecipFeriasDetBase_U.h"
#include <utility>

#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosEventoAntecipFerias{
    .categoria = menu::kEventos,
    .caption = "Relacionar Eventos de Férias X Eventos Antecipação de Férias S-1200 Leiaute 1.0",
    .ordem = 60,
    .tabela = "EVENTOANTECIPFERIAS",
    .sql = "Select DISTINCT t_t.DATAINICIAL from EVENTOANTECIPFERIAS t_t ORDER BY T_T.DATAINICIAL"};

constexpr const char* kAcoesListaDatas[] = {"actDataSetInsert", "actDataSetEdit", "actDataSetPost",
                                            "actDataSetDelete", "actDataSetCancel"};

}  // namespace

// One tab per kind, in the kinds' order, each showing the rows of the
// selected start date (the framework links a detail by fields), and
// the warning that the automatic routine overwrites what is changed here.
void TnRuvDMEventoAntecipFerias::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  for (std::size_t i = 0; i < std::size(kTiposEventoAntecipFerias); ++i) {
    const TnTipoEventoAntecipFerias& t = kTiposEventoAntecipFerias[i];
    if (!nFindClass(t.classe)) continue;
    AddInfoDetalhe(
        {.classe = t.classe, .camposMestre = "DATAINICIAL", .camposDetalhe = "DATAINICIAL", .nome = kSufixoEventoAntecipFerias, .titulo = t.aba});
    FDMDetalhes[i] = &CriarDetalhe(InfoDetalhes().back());
  }
  DefinirTextoStatus(*this, kNomeAvisoEventoAntecipFerias, "DATAINICIAL", kAvisoEventoAntecipFerias,
                     TnCorStatus::Vermelho);
}

// The list of dates itself is read only.
void TnRuvDMEventoAntecipFerias::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  HabilitaDesabilitaActions(ActionsDataSet(), std::vector<std::string>(std::begin(kAcoesListaDatas),
                                                                       std::end(kAcoesListaDatas)),
                            false);
}

// The tabs live as long as the form.
void TnRuvDMEventoAntecipFerias::DataModuleDestroy() {
  for (TnDMClientDataSet*& detalhe : FDMDetalhes)
    if (detalhe) DestruirDM(std::exchange(detalhe, nullptr));
  TnDMClientDataSet::DataModuleDestroy();
}

TnDMClientDataSet* TnRuvDMEventoAntecipFerias::Detalhe(int tipo) const {
  return tipo >= 1 && tipo <= static_cast<int>(FDMDetalhes.size()) ? FDMDetalhes[tipo - 1] : nullptr;
}

}  // namespace corvane

namespace nRuvDMEventoAntecipFerias_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMEventoAntecipFerias>(corvane::kFatosEventoAntecipFerias));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoAntecipFerias_U
